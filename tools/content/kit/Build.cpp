/*
 * Runs the jobs whose inputs, outputs or builder have changed since their last run. Each job has a
 * stamp file with the paths it read and wrote and a fingerprint of the contents it read. run()
 * first compares all stamps on one thread, then performs the due jobs on several. Jobs report
 * their files through Job while they work, and share one table of hashes that is guarded by a
 * mutex.
 */
#include "content/kit/Build.h"

#include <fmt/core.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

namespace torvixer::content {

namespace fs = std::filesystem;

namespace {

// On Linux this leads to the running program. Its hash is part of every fingerprint, so a changed
// builder makes all jobs due.
constexpr const char* kBuilderPath = "/proc/self/exe";
constexpr char kInputMark = '<';
constexpr char kOutputMark = '>';

// Returns when every index has been visited, because the threads are joined as `workers` goes out
// of scope. `visit` must not throw: an exception that leaves a thread ends the program.
void forEachInParallel(std::size_t count, unsigned threads, const std::function<void(std::size_t)>& visit) {
    // The library may report 0 cores when it cannot tell.
    if (threads == 0) threads = std::max(1u, std::thread::hardware_concurrency());
    std::atomic<std::size_t> next = 0;
    std::vector<std::jthread> workers;
    while (workers.size() < std::min<std::size_t>(threads, count)) {
        workers.emplace_back([&] {
            // The atomic counter gives each index to one thread, so a slow job does not hold up
            // the rest. Three jobs on eight cores start three threads.
            for (std::size_t index = next++; index < count; index = next++) visit(index);
        });
    }
}

double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

std::string Job::input(const std::string& path) {
    inputs.insert(path);
    // Hashed before it is read, so that an edit made while the job runs counts as a change.
    build.hashOfPath(path);
    return build.sourcePath(path);
}

std::vector<std::string> Job::inputsIn(const std::string& folder, std::string_view suffix) {
    // The folder itself is recorded, so a file that is added or removed later makes the job due as
    // well.
    inputs.insert(folder);
    std::vector<std::string> paths = build.list(folder, suffix);
    for (std::string& path : paths) path = build.sourcePath(path);
    return paths;
}

void Job::write(const std::string& path, std::string_view bytes) {
    outputs.insert(path);
    writeFile(build.outPath(path), bytes);
}

void Build::add(std::string name, Work work) {
    // The stamp file is named after the job, so two of one name would overwrite each other's.
    if (std::ranges::count(entries, name, &Entry::name)) throw std::logic_error("two jobs are named " + name);
    entries.push_back({std::move(name), std::move(work)});
}

std::string Build::sourcePath(const std::string& path) const {
    return fs::absolute(fs::path(options.sources) / path);
}

std::vector<std::string> Build::list(const std::string& folder, std::string_view suffix) const {
    std::vector<std::string> paths;
    for (const auto& entry : fs::directory_iterator(sourcePath(folder))) {
        const std::string name = entry.path().filename();
        // Hidden files are left out here and so do not affect a folder's hash either.
        if (name.ends_with(suffix) && !name.starts_with('.')) paths.push_back(fs::path(folder) / name);
    }
    // The file system lists entries in no fixed order, which would otherwise change the folder's
    // hash.
    std::ranges::sort(paths);
    return paths;
}

// Without a stamp file the fingerprint stays empty. It then equals no computed one, and the job is
// due.
Build::Stamp Build::readStamp(const Entry& entry) const {
    Stamp stamp;
    std::ifstream file(stampPath(entry));
    std::getline(file, stamp.fingerprint);
    for (std::string line; std::getline(file, line) && !line.empty();) {
        (line.front() == kInputMark ? stamp.inputs : stamp.outputs).insert(line.substr(1));
    }
    return stamp;
}

void Build::writeStamp(const Entry& entry, const Stamp& stamp) const {
    std::string text = stamp.fingerprint + '\n';
    for (const auto& path : stamp.inputs) text += kInputMark + path + '\n';
    for (const auto& path : stamp.outputs) text += kOutputMark + path + '\n';
    writeFile(stampPath(entry), text);
}

std::uint64_t Build::hashOfPath(const std::string& path) {
    {
        // Held only for the lookup: the call for a folder's children locks it again, which would
        // deadlock. Two threads may hash the same path at once, which costs time but gives the
        // same entry.
        const std::lock_guard lock(hashesMutex);
        if (const auto known = hashes.find(path); known != hashes.end()) return known->second;
    }
    // An absent input has a hash too, so the job runs again once the file appears.
    std::string content = "missing";
    if (fs::is_directory(sourcePath(path))) {
        // Names and hashes of the children both count, so a renamed file changes the folder as
        // much as an edited one, at any depth.
        for (const auto& child : list(path)) content += fmt::format("{} {}\n", child, hashOfPath(child));
    } else if (fs::exists(sourcePath(path))) {
        content = readFile(sourcePath(path));
    }
    const std::uint64_t hash = hashOf(content);
    const std::lock_guard lock(hashesMutex);
    // Kept as long as the Build lives. An edit made after this is noticed by the next Build, which
    // hashes afresh.
    return hashes[path] = hash;
}

std::string Build::fingerprintOf(const std::set<std::string>& inputs) {
    std::string all = std::to_string(hashOfPath(kBuilderPath));
    for (const auto& path : inputs) all += fmt::format(" {}", hashOfPath(path));
    return fmt::format("{:016x}", hashOf(all));
}

bool Build::isUpToDate(const Entry& entry) {
    const Stamp stamp = readStamp(entry);
    // The inputs of the last run are enough: a job can only come to read other files after one of
    // these or the builder has changed.
    return stamp.fingerprint == fingerprintOf(stamp.inputs) &&
           std::ranges::all_of(stamp.outputs, [&](const auto& path) { return fs::exists(outPath(path)); });
}

void Build::perform(const Entry& entry) {
    // Read before the stamp is overwritten. The old outputs are carried into the unfinished stamp,
    // so that a later run still knows which files to remove.
    const Stamp previous = readStamp(entry);
    // A job that fails half way must not pass for done when its source is changed back.
    writeStamp(entry, {"unfinished", {}, previous.outputs});
    Job job(*this);
    entry.work(job);
    // Reached only if the work did not throw. Files that the job no longer writes are deleted.
    for (const auto& path : previous.outputs) {
        if (!job.outputs.contains(path)) fs::remove(outPath(path));
    }
    writeStamp(entry, {fingerprintOf(job.inputs), job.inputs, job.outputs});
}

Build::Report Build::run() {
    const auto start = std::chrono::steady_clock::now();
    std::vector<const Entry*> due;
    for (const Entry& entry : entries) {
        // `only` may match any part of a name: "music" picks "music/at". It is tested first, which
        // saves hashing the inputs of other jobs.
        if (entry.name.find(options.only) != std::string::npos && !isUpToDate(entry)) due.push_back(&entry);
    }

    Report report;
    std::mutex reportMutex;
    forEachInParallel(due.size(), options.threads, [&](std::size_t index) {
        const Entry& entry = *due[index];
        const auto jobStart = std::chrono::steady_clock::now();
        try {
            perform(entry);
        } catch (const std::exception& error) {
            const std::lock_guard lock(reportMutex);
            report.errors.push_back(fmt::format("{} (while building {})", error.what(), entry.name));
        }
        // The lock in the handler above has been released by now. Failed jobs are counted here
        // too, so the progress reaches its total.
        const std::lock_guard lock(reportMutex);
        report.ran.push_back(entry.name);
        fmt::print("content {}/{}: {} ({:.1f} s)\n", report.ran.size(), due.size(), entry.name,
                   secondsSince(jobStart));
        std::fflush(stdout);
    });

    if (!due.empty()) fmt::print("content: {} jobs in {:.1f} s\n", due.size(), secondsSince(start));
    // Printed last, so that errors do not get lost among the progress lines.
    for (const auto& error : report.errors) fmt::print(stderr, "error: {}\n", error);
    return report;
}

}  // namespace torvixer::content
