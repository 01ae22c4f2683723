/// The fuzz targets where no libFuzzer builds them: a loop of seeded mutations of the targets' seeds and of the inputs
/// that they accepted. The same seed gives the same inputs.
///
/// usage: tormalo-fuzz TARGET|all SECONDS|INPUTS [SEED]
/// The limit is seconds for them all, or with an "x" after it inputs for each, such as 20000x, which always gives the
/// same run. A fault prints the target, the fault and the input in hex, keeps the input as fuzz-TARGET.bin, and
/// exits 1.

#include "fuzz/Fuzz.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <random>

namespace tormalo::fuzz {
namespace {

/// An input that takes longer has hung.
constexpr unsigned INPUT_SECONDS = 10;
constexpr std::size_t MAX_CORPUS = 500;
constexpr std::size_t MAX_INPUT_BYTES = 1 << 18;

class Mutator {
public:
    Mutator(const Target& target, std::uint64_t seed) : target_(target), random_(seed) {}

    std::string next(const std::vector<std::string>& corpus) {
        std::string input = corpus[pick(corpus.size())];
        const std::size_t changes = 1 + pick(4);
        for (std::size_t change = 0; change < changes; ++change)
            mutate(input, corpus);
        if (input.size() > MAX_INPUT_BYTES)
            input.resize(MAX_INPUT_BYTES);
        return input;
    }

private:
    std::size_t pick(std::size_t count) {
        return count == 0 ? 0 : std::uniform_int_distribution<std::size_t>(0, count - 1)(random_);
    }

    void mutate(std::string& input, const std::vector<std::string>& corpus) {
        static constexpr std::array<unsigned char, 8> INTERESTING{0, 1, 0x7F, 0x80, 0xFF, '0', '9', '"'};
        const std::size_t at = pick(input.size() + 1);
        switch (pick(7)) {
        case 0:
            if (at < input.size())
                input[at] = static_cast<char>(input[at] ^ (1 << pick(8)));
            break;
        case 1:
            if (at < input.size())
                input[at] = static_cast<char>(INTERESTING[pick(INTERESTING.size())]);
            break;
        case 2: input.erase(at, 1 + pick(16)); break;
        case 3: input.insert(at, input.substr(pick(input.size() + 1), 1 + pick(32))); break;
        case 4:
            if (!target_.tokens.empty())
                input.insert(at, target_.tokens[pick(target_.tokens.size())]);
            break;
        case 5: input.resize(at); break;
        default: {
            // The end of another input after the beginning of this one.
            const std::string& other = corpus[pick(corpus.size())];
            input = input.substr(0, at) + other.substr(std::min(other.size(), pick(other.size() + 1)));
        }
        }
    }

    const Target& target_;
    std::mt19937_64 random_;
};

std::string hex(std::string_view bytes) {
    std::string text;
    for (const unsigned char byte : bytes.substr(0, 2000))
        text += fmt::format("{:02x}", byte);
    return text;
}

/// Standard error: the readers' log, which says more than anyone wants to read here, goes elsewhere.
int reports = STDERR_FILENO;

/// Says whether the target accepted the input. A fault ends the program.
bool check(const Target& target, const std::string& input) {
    alarm(INPUT_SECONDS);
    try {
        const bool isAccepted = target.read(input);
        alarm(0);
        return isAccepted;
    } catch (const FuzzFault& fault) {
        std::ofstream(fmt::format("fuzz-{}.bin", target.name), std::ios::binary) << input;
        dprintf(reports, "%s: %s\ninput (hex): %s\n", std::string(target.name).c_str(), fault.what(),
                hex(input).c_str());
        std::exit(1);
    }
}

struct Limit {
    double seconds = 0;
    long inputs = 0; ///< Counts instead of the seconds when it is above 0.
};

/// Returns the number of inputs read.
long run(const Target& target, const Limit& limit, std::uint64_t seed) {
    std::vector<std::string> corpus = target.seeds();
    for (const std::string& input : corpus)
        check(target, input);
    if (corpus.empty())
        corpus.emplace_back();
    long inputs = static_cast<long>(corpus.size());
    Mutator mutator(target, seed);
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(limit.seconds);
    const auto isOver = [&] {
        return limit.inputs > 0 ? inputs >= limit.inputs : std::chrono::steady_clock::now() >= end;
    };
    while (!isOver()) {
        std::string input = mutator.next(corpus);
        if (check(target, input) && corpus.size() < MAX_CORPUS)
            corpus.push_back(std::move(input));
        ++inputs;
    }
    return inputs;
}

} // namespace
} // namespace tormalo::fuzz

int main(int argc, char** argv) {
    using namespace tormalo::fuzz;
    if (argc < 3 || argc > 4) {
        std::fprintf(stderr, "usage: %s TARGET|all SECONDS|INPUTSx [SEED]\n", argv[0]);
        return 2;
    }
    const std::string_view name = argv[1];
    const std::string_view limitText = argv[2];
    Limit limit;
    if (limitText.ends_with('x'))
        limit.inputs = std::stol(std::string(limitText.substr(0, limitText.size() - 1)));
    else
        limit.seconds = std::stod(std::string(limitText));
    const std::uint64_t seed = argc == 4 ? std::stoull(argv[3]) : 1;
    std::vector<const Target*> chosen;
    for (const Target& target : targets())
        if (name == "all" || name == target.name)
            chosen.push_back(&target);
    if (chosen.empty()) {
        std::fprintf(stderr, "no fuzz target \"%s\"\n", argv[1]);
        return 2;
    }
    reports = dup(STDERR_FILENO);
    dup2(open("/dev/null", O_WRONLY | O_CLOEXEC), STDERR_FILENO);
    for (const Target* target : chosen) {
        const long inputs = run(*target, {limit.seconds / static_cast<double>(chosen.size()), limit.inputs}, seed);
        std::printf("%s: %ld inputs without a fault\n", std::string(target->name).c_str(), inputs);
    }
    return 0;
}
