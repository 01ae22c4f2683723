/// Reading sources, writing results, and the error that names a faulty source.
#pragma once

#include <pugixml.hpp>

#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tormalo::bake {

using Path = std::filesystem::path;

/// Baked files held in memory: their bytes by relative path.
using Bundle = std::map<std::string, std::string>;

Bundle merge(std::vector<Bundle> bundles);

/// Something is wrong with a source; the message opens with its name.
struct Fault : std::runtime_error {
    Fault(const std::string& source, const std::string& problem) : std::runtime_error(source + ": " + problem) {}
};

std::string readFile(const Path& file);

/// Creates the folders on the way. A reader sees the old file or the new one, never a half.
void writeFile(const Path& file, std::string_view bytes);

/// The files of one kind in a folder, sorted by name; none if the folder is missing.
std::vector<Path> filesIn(const Path& folder, std::string_view extension);

pugi::xml_document readXml(const Path& file, unsigned options = pugi::parse_default);
std::string toText(const pugi::xml_document& document);

/// Sets an attribute to a number of at most three decimals.
void setNumber(pugi::xml_node element, const char* name, double value);

std::vector<std::string> split(std::string_view text, char separator);

/// An empty folder that is deleted, with all that is in it, at the end of its scope.
class ScratchFolder {
public:
    ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder();

    const Path& path() const { return path_; }

private:
    Path path_;
};

} // namespace tormalo::bake
