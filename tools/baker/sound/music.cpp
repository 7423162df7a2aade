/*
 * Takes an ABC score through MIDI to a rendered, looped and levelled OGG file. The steps hand
 * their files on through one scratch folder, so `ToMidi` has to run before `Perform`. The length
 * of the loop comes from the MIDI file and not from the rendered sound.
 */
#include "baker/sound/music.h"

#include "baker/error.h"
#include "baker/sound/midi.h"
#include "baker/sound/wave.h"
#include "baker/words.h"

namespace veyla::baker {

namespace {

constexpr const char* SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2";

/// abc2midi plays on after most slips, such as a bar of the wrong length, which would put the voices out of step.
std::string ToMidi(const Scratch& scratch, const std::string& score) {
    WriteFile(scratch.PathOf("score.abc"), score);
    const std::string printed =
        scratch.Run({"abc2midi", scratch.PathOf("score.abc"), "-o", scratch.PathOf("score.mid")});
    for (const std::string& line : Split(printed, "\n")) {
        // The first such line becomes the error, even if the program itself reported success.
        if (line.starts_with("Error") || line.starts_with("Warning"))
            throw BakeError(line);
    }
    return scratch.Read("score.mid");
}

Wave Perform(const Scratch& scratch) {
    if (!fs::exists(SOUND_FONT))
        Fail("the sound font {} is missing", SOUND_FONT);
    std::vector<std::string> command =
        Split(fmt::format("fluidsynth -niq -r {} -T raw -O float -C 0 -o synth.lock-memory=0 -o synth.reverb.level=0.8 "
                          "-o synth.reverb.room-size=0.8 -o synth.reverb.damp=0.4 -o synth.reverb.width=1 -F",
                          MUSIC_RATE));
    // The paths are added after the split, so a space in one cannot break it in two. The output
    // file must come first, as the argument of `-F`.
    command.insert(command.end(), {scratch.PathOf("score.f32"), SOUND_FONT, scratch.PathOf("score.mid")});
    scratch.Run(command);
    // Raw samples carry no header, so the rate and the two channels here must match what the
    // command renders.
    Wave wave{MUSIC_RATE, 2, {}};
    wave.Assign(scratch.Read("score.f32"));
    return wave;
}

} // namespace

void BakeMusic(Workspace& workspace, const std::string& source) {
    const Scratch scratch;
    const double seconds = SecondsOfMidi(ToMidi(scratch, workspace.Read(source)));
    Wave wave = Perform(scratch);
    wave.WrapLoop(seconds);
    // Comes after the wrap, so that the loudness is measured on the loop as it will be written.
    wave.Normalise(MUSIC_LOUDNESS_LUFS, Measure::WHOLE);
    workspace.Write(StemOf(source) + ".ogg", EncodeOgg(scratch, wave));
}

} // namespace veyla::baker
