#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "content/kit/Files.h"

namespace torvixer::content {

class Build;

/// The folder of the output from which the game downloads.
constexpr std::string_view kServerRoot = "server/globarra/mobile/1_0_0";

/// A running job's way to its files. What it reads and writes here is remembered in its stamp.
class Job {
public:
    /// The full path of a file or folder, given below the sources or absolute. When it changes, the job
    /// runs again.
    std::string input(const std::string& path);
    /// The full paths of the files in a source folder that end in `suffix`, sorted. All of it is an input.
    std::vector<std::string> inputsIn(const std::string& folder, std::string_view suffix);
    /// `path` lies below "package/", "server/" or "developer/".
    void write(const std::string& path, std::string_view bytes);

private:
    friend class Build;
    explicit Job(Build& owner) : build(owner) {}

    Build& build;
    std::set<std::string> inputs;
    std::set<std::string> outputs;
};

/// A list of independent jobs, run on all cores. A job is skipped while the builder and the job's inputs
/// are what they were at its last run and its outputs still exist. Adding a job should cost nothing:
/// sources are parsed inside it.
class Build {
public:
    struct Options {
        std::string sources = "content";
        std::string out = "build/content";
        std::string only;
        unsigned threads = 0;  ///< 0: one per core.
    };
    struct Report {
        std::vector<std::string> ran;
        std::vector<std::string> errors;
    };
    using Work = std::function<void(Job&)>;

    explicit Build(Options settings) : options(std::move(settings)) {}

    /// `name` is unique and may hold slashes: "music/at". The work fails by throwing.
    void add(std::string name, Work work);
    /// The full path of a source. Inside a job, use `Job::input`.
    std::string sourcePath(const std::string& path) const;
    /// The entries of a source folder that end in `suffix`, sorted, each as "folder/entry".
    std::vector<std::string> list(const std::string& folder, std::string_view suffix = "") const;
    /// Prints progress and errors. A failed job does not stop the others.
    Report run();
    /// Does one piece of work now, whatever has changed, and remembers nothing of it.
    void runAlone(const Work& work) {
        Job job(*this);
        work(job);
    }

private:
    friend class Job;
    struct Entry {
        std::string name;
        Work work;
    };
    struct Stamp {
        std::string fingerprint;
        std::set<std::string> inputs;
        std::set<std::string> outputs;
    };

    std::string outPath(const std::string& path) const { return options.out + "/" + path; }
    std::string stampPath(const Entry& entry) const { return outPath("stamps/" + entry.name + ".stamp"); }
    Stamp readStamp(const Entry& entry) const;
    void writeStamp(const Entry& entry, const Stamp& stamp) const;
    std::uint64_t hashOfPath(const std::string& path);
    std::string fingerprintOf(const std::set<std::string>& inputs);
    bool isUpToDate(const Entry& entry);
    void perform(const Entry& entry);

    Options options;
    std::vector<Entry> entries;
    std::mutex hashesMutex;
    std::map<std::string, std::uint64_t> hashes;
};

}  // namespace torvixer::content
