/*
 * Bakes each sound recipe into an Ogg file named after it. A recipe is read into steps, which work
 * in order on a single mix held in memory; outside tools play, synthesize, filter and encode,
 * exchanging raw samples with this code through files in a scratch folder. Samples are interleaved
 * stereo at one rate throughout, which the files themselves do not record. Recipes run in
 * parallel, each with a folder of its own, and their results pass through the cache.
 */
#include "bake/Sounds.h"

#include "bake/Parallel.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <numeric>
#include <sstream>

namespace tormalo::bake {

namespace {

constexpr int sampleRate = 44100;
constexpr int channels = 2;
constexpr double peakLimit = -3; // decibels below full scale
const Path instruments = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3";

/// Left and right in turn, from -1 to 1.
using Samples = std::vector<float>;
using Words = std::vector<std::string>;

// Rounds to whole frames before multiplying, so the count is even and left never trades places
// with right. A fifth of a second is 8820 frames, or 17640 samples.
std::size_t samplesIn(double seconds) {
    return std::lround(seconds * sampleRate) * channels;
}

// Takes a power, so an amplitude must be squared first. Silence gives minus infinity.
double decibels(double power) {
    return 10 * std::log10(power);
}

// Recipes

/// One line of a recipe: a verb and what follows it.
struct Step {
    std::string source;
    std::string verb;
    Words words;

    double number() const {
        double value = 0;
        // `readRecipe` sees to it that there is a first word. The test for the end rejects a
        // number with something attached, such as `-14dB`.
        if (std::istringstream in(words.front()); words.size() > 1 || !(in >> value) || !in.eof())
            throw Fault(source, verb + " takes one number");
        return value;
    }
};

std::vector<Step> readRecipe(const Path& file) {
    std::vector<Step> steps;
    int lineNumber = 0;
    for (const std::string& line : split(readFile(file), '\n')) {
        Step step{.source = fmt::format("{}:{}", file.string(), ++lineNumber)};
        // A `#` starts a comment anywhere in the line, so no word can contain one. Lines left
        // without a verb are skipped but still counted.
        std::istringstream in(line.substr(0, line.find('#')));
        if (!(in >> step.verb))
            continue;
        step.words.assign(std::istream_iterator<std::string>(in), {});
        if (step.words.empty())
            throw Fault(step.source, "nothing follows " + step.verb);
        steps.push_back(std::move(step));
    }
    return steps;
}

// The tools

std::string quoteForShell(const std::string& word) {
    // Nothing can be escaped inside single quotes, so each quote in the word closes them, adds an
    // escaped quote and opens them again: `it's` becomes `'it'\''s'`.
    return fmt::format("'{}'", fmt::join(split(word, '\''), R"('\'')"));
}

/// Runs abc2midi, FluidSynth and SoX in a folder of their own. `source` is what a fault is blamed on.
class Studio {
public:
    Samples play(const Path& score) const {
        // The path must be absolute because `run` changes to the scratch folder first.
        run({"abc2midi", absolute(score), "-silent", "-o", "score.mid"}, score);
        run({"fluidsynth", "-niq", "--reverb=0", "--chorus=0", "--gain=0.25", "-r", std::to_string(sampleRate), "-o",
             "synth.dynamic-sample-loading=1", "-T", "raw", "-O", "float", "-F", "out.f32", instruments, "score.mid"},
            score);
        return result();
    }

    Samples synthesize(const Words& effects, const std::string& source) const {
        // `-n` stands for no input file; the sound comes from the effects themselves.
        sox({"-n"}, {"out.f32"}, effects, source);
        return result();
    }

    Samples apply(const Words& effects, const Samples& samples, const std::string& source) const {
        hand(samples);
        sox({"in.f32"}, {"out.f32"}, effects, source);
        return result();
    }

    std::string encode(const Samples& samples, const std::string& source) const {
        hand(samples);
        sox({"in.f32"}, {"-C", "5", "--comment", "", "out.ogg"}, {}, source);
        return readFile(folder_.path() / "out.ogg");
    }

private:
    void sox(const Words& input, const Words& output, const Words& effects, const std::string& source) const {
        // Raw files have no header, so rate and channels are given for input and output alike,
        // each time before the file they describe.
        const Words format{"-r", std::to_string(sampleRate), "-c", std::to_string(channels)};
        Words command{"sox", "-R"}; // repeatable: the same noise and the same bytes every time
        for (const Words* words : {&format, &input, &format, &output, &effects})
            command.insert(command.end(), words->begin(), words->end());
        run(command, source);
    }

    /// The tools say nothing when all is well, and often succeed after a complaint, such as a short bar or clipping.
    void run(Words command, const std::string& source) const {
        // Kept before quoting, so that the fault shows the plain name.
        const std::string tool = command.front();
        std::ranges::transform(command, command.begin(), quoteForShell);
        const int status = std::system(
            fmt::format("cd {} && {} >log 2>&1", quoteForShell(folder_.path()), fmt::join(command, " ")).c_str());
        if (const std::string log = readFile(folder_.path() / "log"); status != 0 || !log.empty())
            throw Fault(source, fmt::format("{} says: {}", tool, log));
    }

    void hand(const Samples& samples) const {
        writeFile(folder_.path() / "in.f32",
                  {reinterpret_cast<const char*>(samples.data()), samples.size() * sizeof(float)});
    }

    Samples result() const {
        const std::string bytes = readFile(folder_.path() / "out.f32");
        // Bytes that do not fill a whole sample at the end are dropped.
        Samples samples(bytes.size() / sizeof(float));
        std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
        return samples;
    }

    ScratchFolder folder_;
};

// Mixing

void mixInto(Samples& mix, const Samples& voice) {
    // The mix grows to the longer of the two, and the rest of the shorter counts as silence. Sums
    // may pass 1 here; `level` scales them later.
    mix.resize(std::max(mix.size(), voice.size()));
    std::transform(voice.begin(), voice.end(), mix.begin(), mix.begin(), std::plus{});
}

/// What rings on after the end is heard over the beginning, just as if the sound had been played before.
Samples wrapRound(const Samples& samples, const Step& step) {
    // Also keeps the modulo below from dividing by zero and a negative length from turning into a
    // huge one.
    if (step.number() * sampleRate < 1)
        throw Fault(step.source, "the loop is too short");
    Samples loop(samplesIn(step.number()));
    // In a loop of 2 seconds, 176400 samples, number 176400 is added to number 0. A shorter sound
    // leaves silence up to the loop's end.
    for (std::size_t i = 0; i < samples.size(); ++i)
        loop[i % loop.size()] += samples[i];
    return loop;
}

/// The mean power of the loudest fifth of a second, which compares clicks and music about as the ear does.
double loudness(const Samples& samples) {
    const std::size_t window = samplesIn(0.2);
    double energy = 0, most = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // A running sum: each sample enters with its square and leaves one window later. The total
        // is divided by the full window even for a shorter sound, so a tenth of a second at full
        // power counts as half, about -3 decibels.
        energy += std::pow(samples[i], 2) - (i < window ? 0 : std::pow(samples[i - window], 2));
        most = std::max(most, energy);
    }
    return decibels(most / static_cast<double>(window));
}

/// Brings the sound to the loudness asked for, or as near as the peak limit allows.
void level(Samples& samples, const Step& step) {
    const float peak = std::accumulate(samples.begin(), samples.end(), 0.f,
                                       [](float most, float sample) { return std::max(most, std::abs(sample)); });
    // Without this, silence or an empty mix would ask for an infinite gain.
    if (peak == 0)
        throw Fault(step.source, "the sound is silent");
    // The smaller gain wins. Asked for -14, a sound at -20 with a peak of 0.5 wants 6 decibels,
    // but the peak, at about -6, leaves room for only 3; the factor is then about 1.41.
    const double gain = std::min(step.number() - loudness(samples), peakLimit - decibels(peak * peak));
    const auto factor = static_cast<float>(std::pow(10, gain / 20));
    for (float& sample : samples)
        sample *= factor;
}

std::string follow(const std::vector<Step>& recipe, const Path& file) {
    const Studio studio;
    Samples mix;
    for (const Step& step : recipe) {
        if (step.verb == "score") {
            const Samples played = studio.play(file.parent_path() / step.words.front());
            // The words after the score's name are effects for this voice alone, whereas an
            // `effects` step changes all that has been mixed so far.
            mixInto(mix, studio.apply({step.words.begin() + 1, step.words.end()}, played, step.source));
        } else if (step.verb == "add") {
            mixInto(mix, studio.synthesize(step.words, step.source));
        } else if (step.verb == "effects") {
            mix = studio.apply(step.words, mix, step.source);
        } else if (step.verb == "loop") {
            mix = wrapRound(mix, step);
        } else if (step.verb == "level") {
            level(mix, step);
        } else {
            throw Fault(step.source, "unknown step " + step.verb);
        }
    }
    // A step after `level` could change the loudness or the peak again.
    if (recipe.empty() || recipe.back().verb != "level")
        throw Fault(file, "the last step must be level");
    return studio.encode(mix, file);
}

Bundle bakeSound(const Path& file, const Cache& cache) {
    const auto recipe = readRecipe(file);
    const std::string name = file.stem().string() + ".ogg";
    // The text that the cache is asked with holds the recipe and every score it plays, so editing
    // either one changes it. The recipe is parsed before that, so a malformed line is a fault even
    // when the cache has an answer.
    std::string ingredients = fmt::format("sound {} {}", name, readFile(file));
    for (const Step& step : recipe)
        if (step.verb == "score")
            ingredients += readFile(file.parent_path() / step.words.front());
    return cache.fetch(ingredients, [&] { return Bundle{{name, follow(recipe, file)}}; });
}

} // namespace

Bundle bakeSounds(const Path& folder, const Cache& cache) {
    return merge(mapInParallel(filesIn(folder, ".sound"), [&](const Path& file) { return bakeSound(file, cache); }));
}

} // namespace tormalo::bake
