/*
 * Runs jobs in parallel and skips those whose output is up to date. A job's sources are hashed,
 * and a stamp in the output folder keeps the hash and the files of its last run. If the hash or a
 * file is amiss, the old files are removed and new ones come from the cache, whose entries are
 * named by the same hash, or from a build. The stamp is removed first and written back after the
 * files, so an interrupted job runs again.
 */
#include "tools/assets/runner.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>

namespace assets {
namespace {

namespace fs = std::filesystem;

// Given without extensions, so that AddSourceFiles picks up both header and implementation.
constexpr std::array kSourcesOfEveryJob = {"tools/assets/formats",   "content/kit/art/surface", "content/kit/canvas",
                                           "content/kit/color",      "content/kit/image",       "content/kit/path",
                                           "content/kit/rect_packer"};

// What a job last left in the output folder.
struct Stamp {
    // A decimal number, or "unknown", which matches no hash and so makes the job run again next
    // time.
    std::string hash;
    std::vector<std::string> files;
};

std::string ReadText(const fs::path& path) {
    std::ostringstream text;
    text << std::ifstream(path, std::ios::binary).rdbuf();
    return text.str();
}

void WriteFile(const fs::path& path, std::span<const std::byte> bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary);
    // The flush comes before the check, so that a full disk is noticed here and not lost when the
    // stream closes.
    file.write(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes)).flush();
    if (!file) throw std::runtime_error("cannot write " + path.string());
}

void CopyFile(const fs::path& from, const fs::path& to) {
    fs::create_directories(to.parent_path());
    fs::copy_file(from, to, fs::copy_options::overwrite_existing);
}

std::vector<std::string> FilesUnder(const fs::path& folder) {
    std::vector<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        // Paths are relative to the folder, so the same names serve the cache, the output folder
        // and the stamp.
        if (entry.is_regular_file()) files.push_back(entry.path().lexically_relative(folder));
    }
    return files;
}

// A source may be a folder, a file or a name without its extension, and whatever exists is added.
// "content/kit/image" brings in image.h and image.cpp. Finding nothing is an error, as a mistyped
// source would otherwise never trigger a rebuild.
void AddSourceFiles(const fs::path& root, const std::string& source, std::set<std::string>& files) {
    bool found = fs::is_directory(root / source);
    if (found) {
        for (const std::string& file : FilesUnder(root / source)) {
            files.insert(fs::path(source) / file);
        }
    }
    for (const char* extension : {"", ".h", ".cpp"}) {
        if (!fs::is_regular_file(root / (source + extension))) continue;
        files.insert(source + extension);
        found = true;
    }
    if (!found) throw std::runtime_error("its source " + source + " does not exist");
}

void AddWithIncludes(const fs::path& root, const fs::path& file, std::set<std::string>& files) {
    constexpr std::string_view kDirective = "#include \"";
    // A file already in the set is not read again, which also ends circular includes. A missing
    // file is passed over, because the calls below try paths that may not exist.
    if (!fs::is_regular_file(root / file) || !files.insert(file).second) return;
    std::ifstream text(root / file);
    for (std::string line; std::getline(text, line);) {
        // Follows quoted includes that start in the first column; system headers are left out.
        if (!line.starts_with(kDirective)) continue;
        // Cuts out the text between the quotes. In #include "gfx/movie.h" the name starts at 10
        // and the closing quote is at 21, which leaves 11 characters.
        fs::path header = line.substr(kDirective.size(), line.find('"', kDirective.size()) - kDirective.size());
        // A header may lie under source/ or directly under the root, so both are tried. The
        // matching .cpp comes last, because replace_extension changes header itself.
        AddWithIncludes(root, "source" / header, files);
        AddWithIncludes(root, header, files);
        AddWithIncludes(root, header.replace_extension(".cpp"), files);
    }
}

// One job's update. It holds references to the job and the folders, which must outlive it. The
// constructor computes the hash that the stamp and the cache entry depend on.
class JobRun {
public:
    JobRun(const Job& job, const BuildFolders& folders) : job_(job), folders_(folders), key_(job.name) {
        // Makes the name usable as a single file name: "movie/attract" becomes "movie-attract".
        std::ranges::replace(key_, '/', '-');
        HashSources();
    }

    // Returns whether there was anything to do.
    bool Update() {
        const Stamp old = ReadStamp();
        const auto exists = [&](const std::string& file) { return fs::exists(folders_.output / file); };
        // Without a stamp the old hash is empty and never matches. A file deleted by hand also
        // leads to a new run.
        if (old.hash == hash_ && std::ranges::all_of(old.files, exists)) return false;

        // The loaders read numbered files until one is missing, so none may be left over from a larger build.
        fs::remove(StampPath());
        for (const std::string& file : old.files) {
            fs::remove(folders_.output / file);
        }
        // The entry's name contains the hash, so an entry that exists was made from the same
        // sources.
        const bool isCached = !folders_.cache.empty() && fs::exists(CacheEntry());
        const std::vector<std::string> files = isCached ? TakeFromCache() : Build();
        // Content is compiled into this program. If a source is newer than the program, the build
        // shows an older state than the hash claims, so it is stamped "unknown" and kept out of
        // the cache. A cached result does not depend on this program's age.
        WriteStamp({isCached || isCompiledIn_ ? hash_ : "unknown", files});
        if (!isCached && isCompiledIn_ && !folders_.cache.empty()) PutInCache(files);
        return true;
    }

private:
    // 64-bit FNV-1a over the names and texts.
    void HashSources() {
        // The set is sorted and free of duplicates, so the hash does not depend on the order in
        // which folders are read.
        std::set<std::string> files;
        // These go first: AddWithIncludes stops at files already in the set, so a file added
        // earlier by the plain lists would not have its includes followed.
        for (const std::string& source : job_.sourcesWithIncludes) {
            AddWithIncludes(folders_.sources, source, files);
        }
        for (const std::string source : kSourcesOfEveryJob) {
            AddSourceFiles(folders_.sources, source, files);
        }
        for (const std::string& source : job_.sources) {
            AddSourceFiles(folders_.sources, source, files);
        }
        uint64_t hash = 0xCBF29CE484222325;
        for (const std::string& file : files) {
            // One source newer than the program is enough to clear the flag.
            isCompiledIn_ &= fs::last_write_time(folders_.sources / file) <= folders_.compiledAt;
            // The name is hashed along with the text, so renaming a file changes the result too.
            for (const unsigned char byte : file + '\n' + ReadText(folders_.sources / file)) {
                hash = (hash ^ byte) * 0x100000001B3;
            }
        }
        hash_ = std::to_string(hash);
    }

    fs::path StampPath() const { return folders_.output / ".stamps" / key_; }
    fs::path CacheEntry() const { return folders_.cache / (key_ + "-" + hash_); }

    Stamp ReadStamp() const {
        // If the file is missing, both reads fail and the stamp stays empty, which means there are
        // no old files to remove.
        Stamp stamp;
        std::ifstream file(StampPath());
        std::getline(file, stamp.hash);
        for (std::string line; std::getline(file, line);) {
            stamp.files.push_back(line);
        }
        return stamp;
    }

    // The hash takes the first line and each file one more, as ReadStamp expects, so a file name
    // must not contain a line break.
    void WriteStamp(const Stamp& stamp) const {
        std::string text = stamp.hash + '\n';
        for (const std::string& file : stamp.files) {
            text += file + '\n';
        }
        WriteFile(StampPath(), std::as_bytes(std::span(text)));
    }

    std::vector<std::string> Build() const {
        Output output;
        job_.build(output);
        std::vector<std::string> files;
        for (const auto& [file, bytes] : output.Files()) {
            WriteFile(folders_.output / file, std::as_bytes(std::span(bytes)));
            files.push_back(file);
        }
        return files;
    }

    std::vector<std::string> TakeFromCache() const {
        // The entry's own contents serve as the list of files, so the cache needs no index.
        std::vector<std::string> files = FilesUnder(CacheEntry());
        for (const std::string& file : files) {
            CopyFile(CacheEntry() / file, folders_.output / file);
        }
        return files;
    }

    // The entry appears whole or not at all. When another builder got there first, its entry stays.
    void PutInCache(const std::vector<std::string>& files) const {
        // The process number keeps builders that share the cache out of each other's drafts. The
        // draft lies beside the final entry, so a plain rename can move it into place.
        const fs::path draft = CacheEntry().string() + ".draft" + std::to_string(getpid());
        fs::create_directories(draft);
        for (const std::string& file : files) {
            CopyFile(folders_.output / file, draft / file);
        }
        // With an error code the rename does not throw. Whatever the cause of a failure, the draft
        // is dropped and the job still counts as done.
        std::error_code lostTheRace;
        fs::rename(draft, CacheEntry(), lostTheRace);
        if (lostTheRace) fs::remove_all(draft);
    }

    const Job& job_;
    const BuildFolders& folders_;
    std::string key_;
    std::string hash_;
    bool isCompiledIn_ = true;
};

}  // namespace

bool RunJobs(const JobList& jobs, const BuildFolders& folders) {
    const int total = static_cast<int>(jobs.size());
    const bool isTerminal = isatty(STDOUT_FILENO) != 0;
    std::atomic<int> finished = 0;
    std::atomic<bool> succeeded = true;
    ParallelFor(total, [&](int index) {
        const Job& job = jobs[index];
        const auto start = std::chrono::steady_clock::now();
        // Errors are caught within the step, because ParallelFor starts no more steps after an
        // exception. One failed job therefore leaves the others running and shows up in the
        // result.
        try {
            const bool didWork = JobRun(job, folders).Update();
            // Jobs that were up to date are counted but print nothing, so the numbers shown can
            // jump.
            const int number = ++finished;
            if (!didWork) return;
            const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
            // On a terminal the carriage return lets the next report overwrite this one; in a log
            // each report keeps its line.
            std::printf("[%d/%d] %-32s %5.1f s%c", number, total, job.name.c_str(), took.count(),
                        isTerminal ? '\r' : '\n');
            // A carriage return does not flush a line-buffered stream, so the progress would
            // otherwise appear late.
            std::fflush(stdout);
        } catch (const std::exception& error) {
            std::fprintf(stderr, "qv1_assets: %s: %s\n", job.name.c_str(), error.what());
            succeeded = false;
        }
    });
    // Moves off the progress line, so that later output does not overwrite it.
    if (isTerminal) std::puts("");
    return succeeded;
}

}  // namespace assets
