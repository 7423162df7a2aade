/*
 * Works out how long a MIDI file plays without rendering it. The tracks are walked only for their
 * ticks and tempo changes; notes and other events are skipped by their size. All tracks write into
 * one tempo map, so the seconds can be summed only after the last track is read.
 */
#include "baker/sound/midi.h"

#include "baker/error.h"

#include <map>

namespace veyla::baker {

namespace {

constexpr int TAG_BYTES = 4;
constexpr int TEMPO_BYTES = 3;
constexpr long HIGH_BIT = 0x80;
constexpr long PROGRAM_CHANGE = 0xc0;
constexpr long PITCH_BEND = 0xe0;
constexpr long SYSTEM_EXCLUSIVE = 0xf0;
constexpr long META = 0xff;
constexpr long META_TEMPO = 0x51;
constexpr long DEFAULT_TEMPO = 500'000;
constexpr double MICROSECONDS = 1e6;

/// Microseconds to a quarter note, by the tick from which they hold.
using Tempos = std::map<long, long>;

class Reader {
public:
    explicit Reader(std::string_view bytes) : rest(bytes) {}

    bool AtEnd() const { return rest.empty(); }

    std::string_view Take(long count) {
        // Every read passes through here, so a truncated file ends in an error, not in a read past
        // its end.
        if (count > std::ssize(rest))
            Fail("the MIDI file is cut short");
        const std::string_view taken = rest.substr(0, count);
        rest.remove_prefix(count);
        return taken;
    }

    long Number(int bytes) {
        long number = 0;
        for (const unsigned char byte : Take(bytes))
            number = number << 8 | byte;
        return number;
    }

    // Seven bits to a byte, highest first, with the top bit set on all but the last byte: 0x81
    // 0x48 gives 1 * 128 + 72 = 200.
    long VariableNumber() {
        long number = 0;
        for (long byte = HIGH_BIT; byte & HIGH_BIT;) {
            byte = Number(1);
            number = number << 7 | (byte & ~HIGH_BIT);
        }
        return number;
    }

    Reader Chunk() {
        Take(TAG_BYTES);
        return Reader(Take(Number(4)));
    }

private:
    std::string_view rest;
};

/// Gives the tick of the track's end.
long ReadTrack(Reader track, Tempos& tempos) {
    long tick = 0;
    long status = 0;
    while (!track.AtEnd()) {
        tick += track.VariableNumber();
        const long first = track.Number(1);
        if (first >= SYSTEM_EXCLUSIVE) {
            // The second `Number` call also steps over the type byte, which only a meta event has.
            // Without it the type would be taken for the length.
            const bool isTempo = first == META && track.Number(1) == META_TEMPO;
            Reader data(track.Take(track.VariableNumber()));
            // A tempo at tick 0 replaces the default one.
            if (isTempo)
                tempos[tick] = data.Number(TEMPO_BYTES);
            continue;
        }
        // Without a status byte, the last status holds and `first` was data.
        const bool hasStatus = first & HIGH_BIT;
        status = hasStatus ? first : status;
        const int dataBytes = status >= PROGRAM_CHANGE && status < PITCH_BEND ? 1 : 2;
        // After 0x90 0x3c 0x40, a next event of 0x3e 0x40 has no status byte: `first` took the
        // 0x3e, so one byte is left to skip.
        track.Take(hasStatus ? dataBytes : dataBytes - 1);
    }
    return tick;
}

} // namespace

double SecondsOfMidi(std::string_view bytes) {
    Reader file(bytes);
    Reader header = file.Chunk();
    header.Take(4); // The format and the number of tracks.
    const long ticksInQuarter = header.Number(2);

    Tempos tempos{{0, DEFAULT_TEMPO}};
    long end = 0;
    while (!file.AtEnd())
        end = std::max(end, ReadTrack(file.Chunk(), tempos));
    const long eighth = std::max(1L, ticksInQuarter / 2);
    // With 480 ticks to a quarter, an eighth is 240, and an end at 7690 becomes 32 * 240 = 7680.
    end = (end + eighth / 2) / eighth * eighth;

    long total = 0;
    // Goes from the last tempo to the first, each holding up to where the later one began. With
    // 480 ticks to a quarter, an end at 1920 and tempos of 500000 from 0 and 1000000 from 960,
    // this gives 1 s + 2 s = 3 s.
    for (auto tempo = tempos.rbegin(); tempo != tempos.rend(); ++tempo) {
        total += std::max(0L, end - tempo->first) * tempo->second;
        end = std::min(end, tempo->first);
    }
    return static_cast<double>(total) / static_cast<double>(ticksInQuarter) / MICROSECONDS;
}

} // namespace veyla::baker
