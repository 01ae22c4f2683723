/*
 * Moves bytes between disk and memory for the bakers, and turns failures into a Fault that names
 * the file. XML goes through readFile as well, so that the text is at hand when the line of an
 * error has to be counted. Results are written to a draft first and then renamed into place.
 */
#include "bake/Files.h"

#include "framework/util/Xml.h"

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

namespace tormalo::bake {

namespace fs = std::filesystem;

// Splices the map nodes over without copying bytes. If two bundles hold the same path, the earlier
// one wins.
Bundle merge(std::vector<Bundle> bundles) {
    Bundle all;
    for (Bundle& bundle : bundles)
        all.merge(bundle);
    return all;
}

std::string readFile(const Path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw Fault(file, "cannot be read");
    // An empty file sets the fail bit of this stream, not of `in`, and yields an empty string.
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return std::move(bytes).str();
}

void writeFile(const Path& file, std::string_view bytes) {
    // A bare file name has no parent path, so it is made absolute first.
    fs::create_directories(fs::absolute(file).parent_path());
    // The draft lies beside its target, so the rename stays within one file system. The thread's
    // id keeps threads that write the same file from sharing a draft.
    const Path draft = fmt::format("{}.{}.draft", file.string(), gettid());
    std::ofstream out(draft, std::ios::binary);
    out << bytes;
    // Closing flushes the last bytes, so a full disk may show only after this.
    out.close();
    if (!out)
        throw Fault(file, "cannot be written");
    fs::rename(draft, file);
}

std::vector<Path> filesIn(const Path& folder, std::string_view extension) {
    std::vector<Path> files;
    if (fs::is_directory(folder))
        for (const Path& file : fs::directory_iterator(folder))
            if (file.extension() == extension && !file.filename().string().starts_with('.'))
                files.push_back(file);
    // A directory is listed in no set order; sorting keeps results the same from run to run.
    std::ranges::sort(files);
    return files;
}

pugi::xml_document readXml(const Path& file, unsigned options) {
    const std::string text = readFile(file);
    pugi::xml_document document;
    const auto result = document.load_buffer(text.data(), text.size(), options);
    if (!result) {
        const int line = faultyLine(text, result.offset);
        throw Fault(fmt::format("{}:{}", file.string(), line), fmt::format("bad XML: {}", result.description()));
    }
    return document;
}

std::string toText(const pugi::xml_document& document) {
    std::ostringstream text;
    document.save(text, "  ");
    return std::move(text).str();
}

void setNumber(pugi::xml_node element, const char* name, double value) {
    // For example, 2.34567 becomes 2.346, and -0.0004 becomes 0.
    const double rounded = std::round(value * 1000) / 1000 + 0.0; // adding zero drops the sign of -0
    element.append_attribute(name) = fmt::format("{}", rounded).c_str();
}

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    // An empty piece counts: "a,,b" gives three pieces, "a," gives two, and an empty text gives
    // one.
    for (std::size_t start = 0; start <= text.size();) {
        const auto end = std::min(text.find(separator, start), text.size());
        pieces.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

ScratchFolder::ScratchFolder() {
    std::string name = fs::temp_directory_path() / "tormalo-bake-XXXXXX";
    if (!mkdtemp(name.data()))
        throw Fault(name, "cannot be created");
    path_ = name;
}

ScratchFolder::~ScratchFolder() {
    // The error code keeps a failed deletion from throwing out of the destructor.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

} // namespace tormalo::bake
