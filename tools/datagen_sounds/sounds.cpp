/*
 * Synthesises the game's sound effects, one function each, from sines, sawtooths, a plucked-string
 * loop and filtered noise under envelopes; WriteSounds writes them as WAV files into one folder.
 * Each Noise and Rng has its own fixed seed. Compound sounds render parts as separate Sounds and
 * Mix them in at start offsets, and each sound ends with Normalise at its own level.
 */
#include "tools/datagen_sounds/sounds.h"

#include <cmath>
#include <vector>

#include "tools/datagen_sounds/synth.h"

namespace datagen {

namespace {

constexpr float kPi = 3.14159265f;

float Time(size_t i) { return float(i) / kSampleRate; }

// A low thud whose pitch falls from `from` to `to` Hz, with some dull noise.
Sound Thud(float seconds, float from, float to, float decay, float noise_level, uint64_t seed) {
  Sound s(seconds);
  Noise noise(seed);
  Biquad dull(Biquad::Kind::kLowPass, 0.7f);
  float phase = 0;
  for (size_t i = 0; i < s.Size(); ++i) {
    const float t = Time(i);
    // The pitch glides with a 30 ms time constant: it starts at `from` and after 30 ms has covered
    // about 63% of the way to `to`.
    const float f = to + (from - to) * std::exp(-t / 0.03f);
    // The phase is summed per sample because f changes; sin(2π f t) would jump as f moves.
    phase += 2 * kPi * f / kSampleRate;
    const float body = std::sin(phase) * AttackDecay(t, 0.002f, decay);
    // The grit's decay time is 0.4 of the body's, so it dies away first.
    const float grit = dull.Process(noise.Next(), 900) * AttackDecay(t, 0.001f, decay * 0.4f);
    s.samples[i] = body + grit * noise_level;
  }
  return s;
}

}  // namespace

Sound Click() {
  Sound s(0.05f);
  Noise noise(1);
  Biquad tone(Biquad::Kind::kBandPass, 4);
  for (size_t i = 0; i < s.Size(); ++i) {
    const float t = Time(i);
    s.samples[i] = tone.Process(noise.Next(), 2400) * AttackDecay(t, 0.0005f, 0.006f) * 3 +
                   std::sin(2 * kPi * 1500 * t) * AttackDecay(t, 0.0005f, 0.004f) * 0.5f;
  }
  s.Normalise(0.6f);
  return s;
}

Sound Step() {
  Sound s = Thud(0.22f, 140, 70, 0.035f, 0.8f, 2);
  // The scuff of a sole on stone.
  Noise noise(3);
  Biquad scuff(Biquad::Kind::kBandPass, 1.2f);
  for (size_t i = 0; i < s.Size(); ++i) {
    const float t = Time(i);
    s.samples[i] += scuff.Process(noise.Next(), 2500) * AttackDecay(t - 0.01f, 0.01f, 0.03f) * 0.5f;
  }
  s.Normalise(0.7f);
  return s;
}

Sound SwordClash() {
  Sound s(0.9f);
  Noise noise(4);
  Biquad bright(Biquad::Kind::kHighPass, 0.7f);
  // Inharmonic partials of a ringing blade, each with its own decay.
  const float partials[][3] = {{1230, 1.0f, 0.35f}, {2870, 0.7f, 0.25f}, {4410, 0.5f, 0.18f},
                               {6120, 0.35f, 0.12f}, {1650, 0.4f, 0.3f}};
  for (size_t i = 0; i < s.Size(); ++i) {
    const float t = Time(i);
    float v = 0;
    for (const auto& p : partials)
      v += p[1] * std::sin(2 * kPi * p[0] * t + p[0]) * AttackDecay(t, 0.001f, p[2]);
    v += bright.Process(noise.Next(), 3000) * AttackDecay(t, 0.0005f, 0.02f) * 2.5f;
    s.samples[i] = v;
  }
  s.Normalise(0.75f);
  return s;
}

// A refused square: two short, soft, low notes falling a fourth.
Sound Refuse() {
  Sound s(0.26f);
  for (size_t i = 0; i < s.Size(); ++i) {
    const float t = Time(i);
    // The second note begins at 0.11 s with its own envelope time, while the sine keeps running on
    // t.
    const bool second = t >= 0.11f;
    const float f = second ? 196 : 262;
    const float local = second ? t - 0.11f : t;
    const float tone = std::sin(2 * kPi * f * t) + 0.3f * std::sin(4 * kPi * f * t);
    s.samples[i] = tone * AttackDecay(local, 0.004f, 0.05f);
  }
  s.Normalise(0.45f);
  return s;
}

Sound Blow() {
  Sound s = Thud(0.3f, 160, 55, 0.07f, 1.5f, 5);
  s.Normalise(0.8f);
  return s;
}

Sound BowShot() {
  Sound s(0.6f);
  // The string: a plucked string (Karplus-Strong) at a low pitch.
  Noise noise(6);
  const size_t period = size_t(kSampleRate / 98.0f);
  std::vector<float> line(period);
  for (float& v : line) v = noise.Next();
  for (size_t i = 0; i < s.Size(); ++i) {
    const size_t k = i % period;
    const float next = line[(k + 1) % period];
    const float out = line[k];
    // Each pass replaces a sample with 0.996 times the mean of it and its neighbour, so highs and
    // level fade with every period.
    line[k] = 0.5f * (out + next) * 0.996f;
    s.samples[i] = out * AttackDecay(Time(i), 0.001f, 0.12f);
  }
  // The arrow leaving: a short whoosh.
  Sound whoosh(0.35f);
  Biquad air(Biquad::Kind::kBandPass, 2);
  for (size_t i = 0; i < whoosh.Size(); ++i) {
    const float t = Time(i);
    const float env = std::sin(kPi * t / 0.35f);
    // The half-sine envelope also sweeps the band centre from 900 Hz up to 3400 Hz at 0.175 s and
    // back.
    whoosh.samples[i] = air.Process(noise.Next(), 900 + 2500 * env) * env * env;
  }
  s.Mix(whoosh, 0.02f, 0.9f);
  s.Normalise(0.75f);
  return s;
}

Sound Swing() {
  Sound s(0.4f);
  Noise noise(7);
  Biquad air(Biquad::Kind::kBandPass, 3);
  for (size_t i = 0; i < s.Size(); ++i) {
    const float t = Time(i);
    const float env = std::pow(std::sin(kPi * t / 0.4f), 3.0f);
    s.samples[i] = air.Process(noise.Next(), 350 + 1300 * env) * env;
  }
  s.Normalise(0.6f);
  return s;
}

Sound Groan() {
  Sound s(0.75f);
  // A voiced sound: a glottal pulse train through the formants of "oh".
  Biquad f1(Biquad::Kind::kBandPass, 6), f2(Biquad::Kind::kBandPass, 8), f3(Biquad::Kind::kBandPass, 10);
  Noise breath(8);
  float phase = 0;
  for (size_t i = 0; i < s.Size(); ++i) {
    const float t = Time(i);
    // Pitch falls from 125 to 85 Hz over the sound, with a 3 Hz wobble five and a half times a
    // second.
    const float pitch = 125 - 40 * t / 0.75f + 3 * std::sin(2 * kPi * 5.5f * t);
    phase += pitch / kSampleRate;
    phase -= std::floor(phase);
    // phase runs 0 to 1 per cycle, so (1 - phase)^6 makes a sharp pulse at each cycle start; at
    // mid-cycle it is 1/64.
    const float pulse = std::pow(1 - phase, 6.0f) + breath.Next() * 0.05f;
    const float vowel = f1.Process(pulse, 480) * 1.0f + f2.Process(pulse, 820) * 0.6f +
                        f3.Process(pulse, 2600) * 0.15f;
    // Fades in over 80 ms and out over the last 0.3 s; at t = 0.6 the second factor is 0.15 / 0.3
    // = 0.5.
    const float env = std::min(1.0f, t / 0.08f) * std::min(1.0f, (0.75f - t) / 0.3f);
    s.samples[i] = vowel * env;
  }
  s.Normalise(0.7f);
  return s;
}

Sound Hiss() {
  Sound s(0.7f);
  Noise noise(9);
  Biquad high(Biquad::Kind::kHighPass, 0.8f), shape(Biquad::Kind::kBandPass, 1.5f);
  for (size_t i = 0; i < s.Size(); ++i) {
    const float t = Time(i);
    const float env = std::min(1.0f, t / 0.05f) * std::exp(-t / 0.3f);
    const float n = high.Process(noise.Next(), 3500);
    // The band centre sinks from 6000 Hz to 4600 Hz by the end.
    s.samples[i] = (n + shape.Process(n, 6000 - 2000 * t) * 2) * env;
  }
  s.Normalise(0.6f);
  return s;
}

Sound Fall() {
  Sound s(0.65f);
  // A body landing in two parts, then the gear rattling.
  s.Mix(Thud(0.4f, 120, 45, 0.09f, 1.8f, 10), 0.0f, 1.0f);
  s.Mix(Thud(0.4f, 100, 40, 0.08f, 1.5f, 11), 0.14f, 0.8f);
  Noise noise(12);
  Biquad metal(Biquad::Kind::kBandPass, 12);
  Rng rng(13);
  for (int k = 0; k < 6; ++k) {
    Sound tick(0.12f);
    const float f = rng.Range(2500, 4500);
    for (size_t i = 0; i < tick.Size(); ++i)
      tick.samples[i] = metal.Process(noise.Next(), f) * AttackDecay(Time(i), 0.0005f, 0.02f);
    // Ticks land every 50 ms from 0.16 s with up to 30 ms of jitter, the level dropping from 1.5
    // for k = 0 to about 0.26 for k = 5.
    s.Mix(tick, 0.16f + 0.05f * k + rng.Range(0, 0.03f), 1.5f * std::exp(-0.35f * k));
  }
  s.Normalise(0.8f);
  return s;
}

Sound Fanfare() {
  // G4 C5 E5 in quick succession, then a long G5: brass tones with a
  // brightness that opens at each attack.
  struct Note {
    float freq, start, length;
  };
  const Note notes[] = {{392.0f, 0.0f, 0.16f}, {523.25f, 0.16f, 0.16f}, {659.25f, 0.32f, 0.16f},
                        {783.99f, 0.48f, 0.9f}};
  Sound s(1.5f);
  for (const Note& n : notes) {
    Sound tone(n.length + 0.1f);
    // A new filter per note, so no filter state carries over from the previous note.
    Biquad lip(Biquad::Kind::kLowPass, 1.2f);
    float phase = 0;
    for (size_t i = 0; i < tone.Size(); ++i) {
      const float t = Time(i);
      // Only the final G5 sounds past 0.25 s; the short notes' release reaches 0 at 0.24 s.
      const float vibrato = t > 0.25f ? 1 + 0.004f * std::sin(2 * kPi * 5 * t) : 1;
      phase += n.freq * vibrato / kSampleRate;
      phase -= std::floor(phase);
      const float saw = 2 * phase - 1;
      const float attack = std::min(1.0f, t / 0.03f);
      const float release = std::min(1.0f, std::max(0.0f, (n.length + 0.08f - t) / 0.08f));
      // The low-pass cutoff starts at 1500 Hz, rises to about 3760 Hz as the 30 ms attack
      // completes, then sinks back toward 1500 Hz.
      const float brightness = 900 + 2400 * attack * std::exp(-t / 0.5f) + 600;
      tone.samples[i] = lip.Process(saw, brightness) * attack * release;
    }
    s.Mix(tone, n.start, 1.0f);
  }
  s.Normalise(0.7f);
  return s;
}

void WriteSounds(const std::string& dir) {
  WriteWav(Click(), dir + "/click.wav");
  WriteWav(Step(), dir + "/step.wav");
  WriteWav(SwordClash(), dir + "/sword.wav");
  WriteWav(Blow(), dir + "/blow.wav");
  WriteWav(BowShot(), dir + "/bow.wav");
  WriteWav(Swing(), dir + "/swing.wav");
  WriteWav(Groan(), dir + "/groan.wav");
  WriteWav(Hiss(), dir + "/hiss.wav");
  WriteWav(Fall(), dir + "/fall.wav");
  WriteWav(Fanfare(), dir + "/fanfare.wav");
  WriteWav(Refuse(), dir + "/refuse.wav");
}

}  // namespace datagen
