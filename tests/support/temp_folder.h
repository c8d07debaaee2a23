// A folder for one test's files, removed with all that is in it.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

class TempFolder {
public:
    TempFolder() : path(std::filesystem::temp_directory_path() / "qv1_test_XXXXXX") {
        if (mkdtemp(path.data()) == nullptr) std::abort();
    }

    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    ~TempFolder() { std::filesystem::remove_all(path); }

    const std::string& Path() const { return path; }

private:
    std::string path;
};
