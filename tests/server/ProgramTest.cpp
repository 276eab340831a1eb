/*
 * Starts the server binary that lies beside the test binary as a child process, reads the one line
 * it prints, fetches a file through the address found there and ends the child with SIGTERM. The
 * checks on the outcome come after the child has been reaped, so a failed one leaves no server
 * behind.
 */
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "core/data/FileUtil.h"
#include "core/data/Http.h"
#include "engine/io/Files.h"
#include "engine/io/Notation.h"
#include "support/TestFiles.h"

namespace torvixer {
namespace {

std::string readLine(int descriptor) {
    std::string line;
    for (char byte = 0; read(descriptor, &byte, 1) == 1 && byte != '\n';) line += byte;
    return line;
}

TEST(ServerProgram, PrintsItsAddressServesAndEndsOnASignal) {
    const std::string program =
        std::filesystem::read_symlink("/proc/self/exe").replace_filename("torvixer-server");
    const std::string data = scratchPath("data");
    const std::string tree = scratchPath("tree");
    std::filesystem::create_directory(tree);
    Files::write(tree + "/hello.txt", "hello");

    int output[2];
    ASSERT_EQ(pipe(output), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        dup2(output[1], STDOUT_FILENO);
        execl(program.c_str(), "torvixer-server", "--data", data.c_str(), "--content", tree.c_str(), "--port",
              "0", nullptr);
        _exit(1);
    }
    // The parent gives up its write end so that readLine meets end of file if the child dies
    // without printing, instead of blocking.
    close(output[1]);

    const std::string line = readLine(output[0]);
    const std::vector<std::string_view> words = split(line, " ");
    const auto address = std::ranges::find_if(words, Http::isWebAddress);
    Http::initialise();
    const auto file = address == words.end()
                          ? std::nullopt
                          : FileUtil::getFileDataFromURL(std::string(*address) + "hello.txt");
    kill(child, SIGTERM);
    int status = -1;
    waitpid(child, &status, 0);

    EXPECT_THAT(line, testing::HasSubstr("--web-url http://127.0.0.1:"));
    EXPECT_EQ(file, toBytes("hello"));
    // A wait status of 0 means a normal exit with code 0; a child killed outright by SIGTERM would
    // carry the signal number here.
    EXPECT_EQ(status, 0);
}

}  // namespace
}  // namespace torvixer
