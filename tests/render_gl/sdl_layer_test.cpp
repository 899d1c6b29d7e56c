/*
 * Exercises the SDL platform layer: mouse buffering and acquisition, key and modifier translation,
 * audio opening and playback, and screenshots of the shared device. Mouse tests feed synthetic
 * events into an SdlMouse and drain them with Take. Audio tests choose the SDL driver by setting
 * SDL_AUDIODRIVER just before OpenAudio and removing it right after, so later tests see the normal
 * environment. The screenshot test draws on the device and window owned by GlWindowEnvironment.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

#include "gl_window_environment.h"
#include "platform/bmp_file.h"
#include "platform/screenshot.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_keys.h"
#include "platform/sdl/sdl_mouse.h"
#include "render/texture_table.h"

namespace {

// Drains one batch of buffered records, which GetDeviceData writes into the local array with their
// number in count, and copies the first count of them into a vector; a status other than Ok fails
// the test but still returns what was counted.
std::vector<MouseRecord> Take(SdlMouse& mouse) {
  MouseRecord records[MouseBufferSize];
  int count = 0;
  EXPECT_EQ(mouse.GetDeviceData(records, MouseBufferSize, count), MouseStatus::Ok);
  return {records, records + count};
}

TEST(SdlMouse, SumsMotionBetweenButtonChangesAndKeepsTheirOrder) {
  SdlMouse mouse;
  ASSERT_EQ(mouse.Acquire(), MouseStatus::Ok);
  // The 50 motions carry no button change between them, so they sum to one X record of 50*2=100
  // and one Y record of 50*-1=-50, both stamped with the last time, 100+49=149.
  for (int i = 0; i < 50; ++i) mouse.FeedMotion(2, -1, 100 + i);  // a fast mouse
  // SDL button 1 becomes device button 0 at MouseOffsetButton0, with 128 for pressed and 0 for
  // released.
  mouse.FeedButton(1, true, 200);
  // A motion with zero X yields only a Y record, as the expected table shows.
  mouse.FeedMotion(0, 3, 210);
  mouse.FeedButton(1, false, 220);
  mouse.FeedButton(3, true, 230);
  mouse.FeedButton(2, false, 240);
  // One wheel notch down is reported as -120.
  mouse.FeedWheel(-1, 250);
  mouse.FeedButton(9, true, 260);  // no such button: ignored
  std::vector<MouseRecord> r = Take(mouse);
  struct Expected {
    int32_t offset, data;
    uint32_t time;
  };
  const Expected expected[] = {
      {MouseOffsetX, 100, 149},   {MouseOffsetY, -50, 149},  {MouseOffsetButton0, 128, 200},
      {MouseOffsetY, 3, 210},     {MouseOffsetButton0, 0, 220},
      {MouseOffsetButton0 + 1, 128, 230},  // right button is device button 1
      {MouseOffsetButton0 + 2, 0, 240},    // middle is 2
      {MouseOffsetWheel, -120, 250}};
  // Checked with ASSERT so that a size mismatch stops before the loop indexes past either array.
  ASSERT_EQ(r.size(), std::size(expected));
  for (size_t i = 0; i < r.size(); ++i) {
    EXPECT_EQ(r[i].Offset, expected[i].offset) << i;
    EXPECT_EQ(r[i].Data, expected[i].data) << i;
    EXPECT_EQ(r[i].TimeStamp, expected[i].time) << i;
  }
  mouse.Unacquire();
}

// Losing focus reports InputLost and lets the mouse go; Acquire is refused while unfocused, and
// after focus returns the mouse stays unacquired until Acquire is called again, with the press
// from before the loss discarded.
TEST(SdlMouse, LosingTheFocusLetsTheMouseGoAndItIsTakenAgainAfterwards) {
  SdlMouse mouse;
  ASSERT_EQ(mouse.Acquire(), MouseStatus::Ok);
  mouse.FeedButton(1, true, 10);
  mouse.SetFocus(false);
  MouseRecord records[MouseBufferSize];
  // Preset to a nonzero value so the test shows that a failed read sets count to 0.
  int count = 7;
  EXPECT_EQ(mouse.GetDeviceData(records, MouseBufferSize, count), MouseStatus::InputLost);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(mouse.Acquire(), MouseStatus::NotAcquired);
  mouse.FeedButton(1, false, 20);  // while away: not ours
  mouse.SetFocus(true);
  EXPECT_EQ(mouse.GetDeviceData(records, MouseBufferSize, count), MouseStatus::NotAcquired);
  ASSERT_EQ(mouse.Acquire(), MouseStatus::Ok);
  EXPECT_TRUE(Take(mouse).empty());  // nothing from before the loss survives
  mouse.FeedMotion(1, 0, 30);
  EXPECT_EQ(Take(mouse).size(), 1u);
  mouse.Unacquire();
}

TEST(SdlKeys, TranslatesToVirtualKeyCodesAndShiftStates) {
  // SDL's codes of printable keys are their ASCII characters.
  const std::pair<int, int> keys[] = {{'a', 65}, {'z', 90}, {'w', 87}, {'b', 66}, {'m', 77},
                                      {'0', 48}, {'9', 57}, {'\t', 9}, {'\r', 13}, {27, 27},
                                      {' ', 32}, {'#', 0}};
  // Letters map to their uppercase ASCII codes, digits and control keys keep their codes, and a
  // key without a virtual code, such as '#', gives 0.
  for (auto [sdl, vk] : keys) EXPECT_EQ(VirtualKeyOfSdlKey(sdl), vk) << sdl;
  EXPECT_EQ(ShiftStateOfSdlMod(0), 0);
  // The results imply shift is 1, control 2 and alt 4: right shift with right control gives 1|2=3,
  // left alt with left control gives 4|2=6.
  EXPECT_EQ(ShiftStateOfSdlMod(0x0001), 1);           // left shift
  EXPECT_EQ(ShiftStateOfSdlMod(0x0002 | 0x0080), 3);  // right shift + right control
  EXPECT_EQ(ShiftStateOfSdlMod(0x0100 | 0x0040), 6);  // left alt + left control
}

TEST(SdlKeys, NamedKeys) {
  // SDL's codes of non-printable keys: scan code | 1 << 30.
  auto scancode = [](int s) { return s | 1 << 30; };
  // The keypad Enter maps to 13, the same code as the main Return key.
  const std::pair<int, int> keys[] = {{scancode(58), 112},  // F1
                                      {scancode(75), 33},   // Page Up
                                      {scancode(78), 34},   // Page Down
                                      {scancode(80), 37},   // left
                                      {scancode(82), 38},   // up
                                      {scancode(79), 39},   // right
                                      {scancode(81), 40},   // down
                                      {scancode(88), 13}};  // keypad Enter
  for (auto [sdl, vk] : keys) EXPECT_EQ(VirtualKeyOfSdlKey(sdl), vk) << sdl;
}

// A short 8-bit mono WAV of silence.
void WriteWav(const std::string& name) {
  // The RIFF size at offset 4 is left zero here and patched after the samples are appended; the
  // data chunk declares 100 bytes.
  std::vector<uint8_t> d = {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E',
                            'f', 'm', 't', ' ', 16, 0, 0, 0, 1, 0, 1, 0,
                            0x40, 0x1F, 0, 0, 0x40, 0x1F, 0, 0, 1, 0, 8, 0,
                            'd', 'a', 't', 'a', 100, 0, 0, 0};
  // Appends the 100 samples the data chunk declares, all at 128, the midpoint of unsigned 8-bit
  // audio.
  d.insert(d.end(), 100, 128);
  // The file is 44+100=144 bytes, so the RIFF size is 144-8=136; it fits in one byte, so the three
  // higher bytes stay zero.
  d[4] = static_cast<uint8_t>(d.size() - 8);
  std::ofstream(name, std::ios::binary).write(reinterpret_cast<const char*>(d.data()),
                                              static_cast<std::streamsize>(d.size()));
}

TEST(SdlAudio, NoAudioDeviceMeansSilenceAndOneLogLine) {
  // An unknown driver name makes the device fail to open, and the environment is restored before
  // any assertion can end the test early.
  setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
  std::vector<std::string> log;
  auto audio = OpenAudio([&](const std::string& line) { log.push_back(line); });
  unsetenv("SDL_AUDIODRIVER");
  // Without a device the audio object still exists but is silent, and the failure is reported
  // through exactly one log line.
  EXPECT_FALSE(audio->Audible());
  ASSERT_EQ(log.size(), 1u);
  EXPECT_NE(log[0].find("without sound"), std::string::npos) << log[0];
}

TEST(SdlAudio, PlaysSeveralSoundsAtOnceOnTheDummyDriver) {
  auto folder = std::filesystem::temp_directory_path() / "zv_render_gl_audio";
  std::filesystem::create_directories(folder);
  WriteWav((folder / "a.wav").string());
  WriteWav((folder / "b.wav").string());
  // The dummy driver opens without sound hardware, so playback can run on any machine.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  std::vector<std::string> log;
  auto audio = OpenAudio([&](const std::string& line) { log.push_back(line); });
  unsetenv("SDL_AUDIODRIVER");
  // On failure the message shows the first log line, if there is one, to tell why the device did
  // not open.
  ASSERT_TRUE(audio->Audible()) << (log.empty() ? "" : log[0]);
  EXPECT_TRUE(log.empty());
  SoundRef a = audio->LoadSound((folder / "a.wav").string());
  SoundRef b = audio->LoadSound((folder / "b.wav").string());
  a->SetVolume(-600);
  a->Play();
  b->Play();
  // Playing a sound again while it plays starts it over rather than adding a second copy.
  a->Play();  // restarts from the beginning
  b->SetVolume(-10000);
  EXPECT_EQ(b->GetVolume(), -10000);
  // A missing file is reported with a std::runtime_error instead of an empty sound.
  EXPECT_THROW(audio->LoadSound((folder / "missing.wav").string()), std::runtime_error);
  a.reset();
  // The device is released while b is still held, so the next Play runs on a sound whose device is
  // gone.
  audio.reset();
  b->Play();  // a sound outliving its device stays quiet
  std::filesystem::remove_all(folder);
}

// The clear colour fills the whole 1280x720 frame, and both corners read back from the BMP file
// carry it; once the frame is presented, ReadFrame throws until a new Clear starts the next frame.
TEST(Screenshot, SavesTheFrameBeingDrawnAndRefusesAPresentedOne) {
  Device& d = TheDevice();
  d.Clear(0xFF3366CCu, 1.0f);
  std::string bmp = GlWindowEnvironment::ArtefactFolder() + "/screenshot.bmp";
  std::string png = GlWindowEnvironment::ArtefactFolder() + "/screenshot.png";
  SaveScreenshot(d, bmp);
  SaveScreenshot(d, png);
  Image shot = ReadBmpFile(bmp);
  EXPECT_EQ(shot.width, 1280);
  EXPECT_EQ(shot.height, 720);
  EXPECT_EQ(shot.At(10, 10), 0xFF3366CCu);
  EXPECT_EQ(shot.At(1279, 719), 0xFF3366CCu);
  EXPECT_GT(std::filesystem::file_size(png), 1280u * 720u * 3u);
  GlWindowEnvironment::TheWindow().Present();
  EXPECT_THROW(d.ReadFrame(), std::logic_error);
  d.Clear(0xFF000000u, 1.0f);
  EXPECT_EQ(d.ReadFrame().At(0, 0), 0xFF000000u);
}

}  // namespace
