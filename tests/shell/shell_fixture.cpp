/*
 * Builds a throwaway game folder for each test and makes it the current directory. It holds the
 * bitmaps, the click sound, the menu scripts, the board, player and engine lists, and empty army
 * files. TearDown destroys the form, goes back to the previous directory and deletes the folder.
 * MakeForm gives the form an engine-link factory that hands out recording fakes. The first fake
 * goes to White and every later one to Black, and all of them append to the shared calls list. The
 * helpers read the log back without its time stamps and play a move through the board cursor.
 */
#include "shell_fixture.h"

#include <unistd.h>

#include <fstream>
#include <sstream>

#include "platform/bmp_file.h"
#include "render/texture_table.h"
#include "shell/stop_signals.h"

namespace {

void WriteWav(const std::string& name) {
  // A valid, very short 8-bit mono wave file.
  std::string data(8, '\x80');
  std::ostringstream s;
  auto u32 = [&](uint32_t v) { s.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](uint16_t v) { s.write(reinterpret_cast<const char*>(&v), 2); };
  s << "RIFF";
  // The RIFF size counts everything after this field: 4 ("WAVE") + 8 + 16 (fmt chunk) + 8 (data
  // header) = 36, plus the 8 data bytes, giving 44.
  u32(36 + static_cast<uint32_t>(data.size()));
  s << "WAVEfmt ";
  u32(16);
  // PCM format 1, one channel, 8000 Hz, 8000 bytes per second (8000 × 1 channel × 1 byte), block
  // align 1, 8 bits per sample.
  u16(1);
  u16(1);
  u32(8000);
  u32(8000);
  u16(1);
  u16(8);
  s << "data";
  u32(static_cast<uint32_t>(data.size()));
  s << data;
  std::ofstream(name, std::ios::binary) << s.str();
}

void WriteBmp(const std::string& name, int w, int h) {
  Image image(w, h);
  WriteBmpFile(name, image);
}

}  // namespace

void ShellFolderTest::SetUp() {
  previous_ = std::filesystem::current_path();
  std::string base = (std::filesystem::temp_directory_path() / "zv-shell-XXXXXX").string();
  // mkdtemp replaces the six X's inside base's own buffer with a unique name and creates that
  // directory.
  folder_ = mkdtemp(base.data());
  // From here on, every relative file name the fixture and the form use resolves inside the test
  // folder.
  std::filesystem::current_path(folder_);
  // The settings the tests change and the games they play are kept in the
  // test's own folder.
  setenv("XDG_CONFIG_HOME", (folder_ / "config").c_str(), 1);
  setenv("XDG_DATA_HOME", (folder_ / "data").c_str(), 1);
  WriteBmp("letter.bmp", 64, 24);
  WriteWav("click.wav");
  for (const char* t : {"gruen.bmp", "braun.bmp", "grau.bmp", "stdschwarz.bmp", "gelb.bmp",
                        "hblau.bmp", "rot.bmp", "hgruen.bmp", "stdweiss.bmp", "haut.bmp",
                        "gruenbraun.bmp", "button.bmp", "slider.bmp", "panel.bmp", "mmain.bmp"})
    WriteBmp(t, 4, 4);
  // Runs only after the shared bitmaps exist in the current folder.
  LoadTextures();
  for (const char* m : {"exit", "quickhelp", "main", "info", "matt", "patt", "introduction"}) {
    // Every menu gets the same script. Only the first field, the menu's own name, differs. The
    // script has one label line and one button line.
    WriteFile(std::string("menu_") + m + ".txw",
              std::string(m) + ",GameMode,GameMode\r\n2,2,c\r\nbraun.bmp\r\nletter.bmp\r\n"
              "label:.1,.1,.8,.1,${result},5\r\n"
              "button:.3,.4,.4,.2,button.bmp,OK,GameMode\r\nend\r\n");
  }
  WriteFile("playable.txt", "human-ridu\r\nridu-human\r\n");
  // Board lists of four choices each, all with the same small picture.
  WriteBmp("square.bmp", 4, 4);
  for (const char* list : {"whitefields.txt", "blackfields.txt", "grounds.txt", "borders.txt"})
    WriteFile(list, "square.bmp\r\nsquare.bmp\r\nsquare.bmp\r\nsquare.bmp\r\n");
  // The names the menus show for them.
  for (const char* names : {"names_whitefields.txt", "names_blackfields.txt", "names_grounds.txt",
                            "names_borders.txt"})
    WriteFile(names, "One\r\nTwo\r\nThree\r\nFour\r\n");
  WriteFile("names_playable.txt", "Human - Ridu\r\nRidu - Human\r\n");
  WriteFile("engines.txt", "standard\r\n");
  WriteFile("names_engines.txt", "Standard\r\n");
  // Army data files: empty armies that stand still.
  for (const char* army : {"human-ridu.dat", "ridu-human.dat"}) WriteFile(army, "");
  // Clears a stop request left over from an earlier test.
  SetStopRequested(false);
}

void ShellFolderTest::TearDown() {
  // The form is destroyed while the test folder is still current and still exists.
  form.reset();
  SetStopRequested(false);
  std::filesystem::current_path(previous_);
  std::filesystem::remove_all(folder_);
}

void ShellFolderTest::WriteFile(const std::string& name, const std::string& text) {
  std::ofstream(name, std::ios::binary) << text;
}

std::string ShellFolderTest::ReadFile(const std::string& name) const {
  std::ifstream in(name, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

std::vector<std::string> ShellFolderTest::LogTexts() const {
  std::vector<std::string> lines;
  // Any log line without ": " is dropped. Otherwise everything up to and including the first ": "
  // is cut off.
  std::istringstream in(ReadFile("test.txt"));
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::size_t p = line.find(": ");
    if (p != std::string::npos) lines.push_back(line.substr(p + 2));
  }
  return lines;
}

Form1& ShellFolderTest::MakeForm() {
  form = std::make_unique<Form1>(platform, [this](zv::LogFile&) {
    auto link = std::make_unique<FakeLink>(calls);
    (whiteLink_ ? blackLink_ : whiteLink_) = link.get();
    return link;
  });
  form->LogBook().Open("test.txt");
  return *form;
}

void ShellFolderTest::Passes(int n) {
  for (int i = 0; i < n; ++i) form->Pass();
}

FakeArmy& ShellFolderTest::FakeArmies(FakeArmy** black) {
  auto w = std::make_unique<FakeArmy>(), b = std::make_unique<FakeArmy>();
  FakeArmy& white = *w;
  // Black's pointer is taken before the move. Moving the unique_ptr leaves the army where it is,
  // so the pointer stays valid.
  if (black) *black = b.get();
  form->Spieler1.Figuren = std::move(w);
  form->Spieler2.Figuren = std::move(b);
  return white;
}

void ShellFolderTest::Play(int fx, int fy, int tx, int ty) {
  Form1& f = *form;
  f.Cursor.X = static_cast<int16_t>(fx);
  f.Cursor.Y = static_cast<int16_t>(fy);
  f.EnterOnBoard();
  // An ASSERT failure returns from Play at once, so the move is not entered.
  ASSERT_TRUE(f.Cursor.HasSelection) << "nothing selected on " << fx << "," << fy;
  f.Cursor.X = static_cast<int16_t>(tx);
  f.Cursor.Y = static_cast<int16_t>(ty);
  f.EnterOnBoard();
  // Each DrawFigures call advances the animation. After 200 calls with figures still busy, the
  // next assertion fails.
  for (int i = 0; i < 200 && f.AnyFigureBusy(); ++i) f.DrawFigures();
  ASSERT_FALSE(f.AnyFigureBusy());
}
