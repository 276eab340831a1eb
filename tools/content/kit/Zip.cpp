/*
 * Builds a zip archive in memory by giving minizip a table of file functions that work on a string
 * stream. Zip::bytes opens a new archive on that stream, passes the entries to addEntry in the
 * order they were added, closes the archive and takes the stream's contents.
 */
#include "content/kit/Zip.h"

#include <minizip/zip.h>

#include <memory>
#include <sstream>

namespace torvixer::content {

namespace {

std::ostream& streamOf(voidpf stream) {
    // The pointer began as an std::ostringstream*, so it must be cast back to exactly that type
    // before it is used as an ostream.
    return *static_cast<std::ostringstream*>(stream);
}

zlib_filefunc_def writingTo(std::ostringstream& memory) {
    zlib_filefunc_def functions{};
    functions.opaque = &memory;
    // The stream is the opaque pointer itself, so the file name is ignored and `memory` must
    // outlive the archive.
    functions.zopen_file = [](voidpf opaque, const char*, int) { return opaque; };
    functions.zwrite_file = [](voidpf, voidpf stream, const void* data, uLong size) {
        streamOf(stream).write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
        return size;
    };
    functions.ztell_file = [](voidpf, voidpf stream) -> long { return streamOf(stream).tellp(); };
    // Minizip goes back to an entry's header to fill in its sizes and checksum, so seeking has to
    // work; 0 means success.
    functions.zseek_file = [](voidpf, voidpf stream, uLong offset, int origin) -> long {
        const auto from = origin == ZLIB_FILEFUNC_SEEK_SET   ? std::ios::beg
                          : origin == ZLIB_FILEFUNC_SEEK_CUR ? std::ios::cur
                                                             : std::ios::end;
        return streamOf(stream).seekp(static_cast<std::streamoff>(offset), from) ? 0 : -1;
    };
    functions.zclose_file = functions.zerror_file = [](voidpf, voidpf) { return 0; };
    return functions;
}

bool addEntry(zipFile archive, const std::string& name, const Bytes& content) {
    const bool alreadyCompressed = name.ends_with(".png") || name.ends_with(".jpg");
    zip_fileinfo info{};
    // A fixed date keeps the bytes the same from run to run. The month counts from 0, so this is 1
    // January 1980.
    info.tmz_date.tm_mday = 1;
    info.tmz_date.tm_year = 1980;
    return zipOpenNewFileInZip(archive, name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr,
                               alreadyCompressed ? 0 : Z_DEFLATED,
                               alreadyCompressed ? Z_NO_COMPRESSION : Z_DEFAULT_COMPRESSION) == ZIP_OK &&
           zipWriteInFileInZip(archive, content.data(), content.size()) == ZIP_OK &&
           zipCloseFileInZip(archive) == ZIP_OK;
}

}  // namespace

Bytes Zip::bytes() const {
    std::ostringstream memory;
    zlib_filefunc_def functions = writingTo(memory);
    const auto close = [](zipFile archive) { zipClose(archive, nullptr); };
    std::unique_ptr<void, decltype(close)> archive(zipOpen2("", APPEND_STATUS_CREATE, nullptr, &functions));
    for (const Entry& entry : entries) {
        if (!addEntry(archive.get(), entry.name, entry.content)) {
            throw std::runtime_error(entry.name + ": cannot be added to the archive");
        }
    }
    // Closing writes the archive's central directory, so it has to happen before the contents are
    // taken.
    archive.reset();
    return std::move(memory).str();
}

}  // namespace torvixer::content
