#pragma once
/// A new empty folder that is removed with all that it holds.

#include <string>

namespace tormalo {

class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    const std::string& path() const { return path_; }

    /// Returns the file's path. What stood under that name is replaced, and is not written through if it was a link.
    std::string write(const std::string& name, std::string_view bytes) const;

    /// Fills the folder with links to the files of another, so that a test can then replace or remove a few.
    void mirror(const std::string& folder) const;

private:
    std::string path_;
};

} // namespace tormalo
