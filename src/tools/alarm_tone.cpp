// Writes the alarm's tone as a WAV file: three rising double beeps, mono, 16-bit, 22050 Hz, about
// two seconds. The build encodes it to "Avviso.mp3" beside the executable.
// Usage: corvinaro_alarm_tone OUTPUT.wav
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

constexpr int kRate = 22050;
constexpr double kPi = 3.14159265358979323846;

void putLittleEndian(std::vector<unsigned char>& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<unsigned char>((value >> (8 * i)) & 0xFF));
}

// A beep with soft edges, so that it does not click.
void addBeep(std::vector<double>& samples, double frequency, double seconds) {
    const int count = int(seconds * kRate);
    const int edge = kRate / 100;
    for (int i = 0; i < count; ++i) {
        double envelope = 1.0;
        if (i < edge)
            envelope = double(i) / edge;
        else if (i > count - edge)
            envelope = double(count - i) / edge;
        const double t = double(i) / kRate;
        // A little of the third harmonic makes the tone carry on small speakers.
        const double wave = std::sin(2 * kPi * frequency * t) + 0.25 * std::sin(2 * kPi * 3 * frequency * t);
        samples.push_back(0.6 * envelope * wave / 1.25);
    }
}

void addSilence(std::vector<double>& samples, double seconds) {
    samples.insert(samples.end(), std::size_t(seconds * kRate), 0.0);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.wav\n", argv[0]);
        return 2;
    }
    std::vector<double> samples;
    for (int round = 0; round < 3; ++round) {
        addBeep(samples, 880.0, 0.16);
        addSilence(samples, 0.06);
        addBeep(samples, 1175.0, 0.22);
        addSilence(samples, 0.26);
    }

    const std::uint32_t dataBytes = std::uint32_t(samples.size() * 2);
    std::vector<unsigned char> wav;
    const char* riff = "RIFF";
    wav.insert(wav.end(), riff, riff + 4);
    putLittleEndian(wav, 36 + dataBytes, 4);
    const char* format = "WAVEfmt ";
    wav.insert(wav.end(), format, format + 8);
    putLittleEndian(wav, 16, 4);        // size of the format block
    putLittleEndian(wav, 1, 2);         // PCM
    putLittleEndian(wav, 1, 2);         // mono
    putLittleEndian(wav, kRate, 4);     // samples per second
    putLittleEndian(wav, kRate * 2, 4); // bytes per second
    putLittleEndian(wav, 2, 2);         // bytes per sample
    putLittleEndian(wav, 16, 2);        // bits per sample
    const char* data = "data";
    wav.insert(wav.end(), data, data + 4);
    putLittleEndian(wav, dataBytes, 4);
    for (double s : samples) {
        const auto value = static_cast<std::int16_t>(std::lround(s * 32767.0));
        putLittleEndian(wav, static_cast<std::uint16_t>(value), 2);
    }

    std::FILE* file = std::fopen(argv[1], "wb");
    if (!file) {
        std::perror(argv[1]);
        return 1;
    }
    const bool written = std::fwrite(wav.data(), 1, wav.size(), file) == wav.size();
    if (std::fclose(file) != 0 || !written) {
        std::fprintf(stderr, "%s: write failed\n", argv[1]);
        return 1;
    }
    return 0;
}
