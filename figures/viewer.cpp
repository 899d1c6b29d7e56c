#include "figures/viewer.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <limits>
#include <numbers>

#include "figures/animation_records.h"
#include "figures/army_factory.h"
#include "figures/army_data.h"
#include "figures/move_script.h"
#include "platform/device.h"
#include "platform/null_device.h"
#include "platform/png_file.h"
#include "platform/record_file_name.h"
#include "render/texture_table.h"

namespace zv {
namespace {

// White's row stands on rank 0, Black's on rank 7, each seen from the front
// (White faces +z, Black -z) with the pawn on the left and the king on the
// right.
constexpr float kRowCentreX = 4.0f;
constexpr float kViewDistance = 5.2f;
constexpr uint32_t kBackground = 0xFF101418u;

int FileOfPiece(int figur, bool white) { return white ? 7 - figur : figur; }

struct SheetCamera {
  Vector3 eye, at;
};

SheetCamera CameraOfRow(bool white) {
  const float z = white ? 0.5f : 7.5f;
  const float back = white ? kViewDistance : -kViewDistance;
  return {{kRowCentreX, 1.3f, z + back}, {kRowCentreX, 1.0f, z}};
}

Matrix4 ViewProjection(const SheetCamera& c, float aspect) {
  return LookAtLH(c.eye, c.at, {0, 1, 0}) *
         PerspectiveFovLH(std::numbers::pi_v<float> / 4, aspect, 0.1f, 1024.0f);
}

void UseCamera(Device& device, const SheetCamera& c) {
  const float aspect = float(device.BackBufferWidth()) / float(device.BackBufferHeight());
  device.SetTransform(TransformState::World, Matrix4::Identity());
  device.SetTransform(TransformState::View, LookAtLH(c.eye, c.at, {0, 1, 0}));
  device.SetTransform(TransformState::Projection,
                      PerspectiveFovLH(std::numbers::pi_v<float> / 4, aspect, 0.1f, 1024.0f));
}

std::unique_ptr<ArmyObject> LoadArmy(const std::string& name) {
  const std::string armyName = name.substr(0, name.find('-'));
  std::unique_ptr<ArmyObject> army = MakeArmy(armyName);
  if (!army)
    throw ArmyDataError(name + ": \"" + armyName + "\" is no army (\"human\" or \"ridu\")");
  army->GameType(name);
  return army;
}

// The opposing army of a data set ("ridu-human" for "human-ridu"), or the
// set's own army when the folder has no such set.
std::unique_ptr<ArmyObject> LoadOpposingArmy(const std::string& name) {
  const size_t dash = name.find('-');
  const std::string opposing =
      dash == std::string::npos ? name : DataSetName(name.substr(dash + 1), name.substr(0, dash));
  return opposing != name && FileExists(opposing + ".dat") ? LoadArmy(opposing) : LoadArmy(name);
}

// The squares (x0..x1) × (z0..z1) as a dark floor with grey edges, which
// hides what sinks below the ground as the board does.
DrawFieldCollection Floor(int x0, int x1, int z0, int z1) {
  DrawFieldCollection floor;
  TexturedItem ground;
  ground.Texture = TextureByColorIndex(0);  // black
  for (const auto& [x, z] : {std::pair{x0, z0}, {x0, z1}, {x1, z0}, {x1, z1}})
    ground.Strip.push_back({float(x), 0, float(z), 0, 0});
  std::swap(ground.Strip[2], ground.Strip[1]);
  std::swap(ground.Strip[2], ground.Strip[3]);
  LineItem lines;
  const int32_t grey = int32_t(0xFF808890u);
  for (int x = x0; x <= x1; ++x) {
    lines.List.push_back({float(x), 0.003f, float(z0), grey});
    lines.List.push_back({float(x), 0.003f, float(z1), grey});
  }
  for (int z = z0; z <= z1; ++z) {
    lines.List.push_back({float(x0), 0.003f, float(z), grey});
    lines.List.push_back({float(x1), 0.003f, float(z), grey});
  }
  floor.AddItem(std::move(ground));
  floor.AddItem(std::move(lines));
  return floor;
}

// The shared textures, or plain white figures when the folder has none.
void TryLoadTextures() {
  if (TextureByColorIndex(2)) return;
  try {
    LoadTextures();
  } catch (const std::exception& e) {
    std::cerr << "zorvane: no textures (" << e.what() << "), figures drawn plain\n";
  }
}

void Paste(Image& target, const Image& source, int x0, int y0) {
  for (int y = 0; y < source.height; ++y)
    for (int x = 0; x < source.width; ++x) target.At(x0 + x, y0 + y) = source.At(x, y);
}

struct Box {
  Vector3 lo{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
             std::numeric_limits<float>::max()};
  Vector3 hi{-std::numeric_limits<float>::max(), -std::numeric_limits<float>::max(),
             -std::numeric_limits<float>::max()};
  void Take(const DrawFieldCollection& c) {
    for (const TexturedItem& item : c.TexturedItems())
      for (const auto* vertices : {&item.Strip, &item.List})
        for (const TexturedVertex& v : *vertices) {
          lo = {std::min(lo.x, v.x), std::min(lo.y, v.y), std::min(lo.z, v.z)};
          hi = {std::max(hi.x, v.x), std::max(hi.y, v.y), std::max(hi.z, v.z)};
        }
  }
};

// Plays the script as the game flow does, calling `frame` after each Draw
// with the frame number; stops when the move is finished (or after a limit).
template <class Frame>
int PlayMove(ArmyObject& army, int figur, const std::string& script, Frame frame) {
  AnimationRecords records;
  AnimationRecord& r = records.At(3, 3);
  r.Mode = kModePlainMove;
  r.Commands = script;
  r.Number = 0;
  for (int f = 0; f < 5000; ++f) {
    records.BeforeDraw(3, 3);
    bool ready = false;
    army.Draw(int16_t(figur), 1, r.SubState, r.Fortschritt, r.Number, 3, 3, r.Commands, true, ready);
    frame(f);
    if (records.AfterDraw(3, 3, ready)) return f + 1;
  }
  return 5000;
}

}  // namespace

std::vector<SheetSpot> PoseSheetSpots(int width, int height) {
  std::vector<SheetSpot> spots;
  const float aspect = float(width) / float(height);
  for (bool white : {true, false}) {
    const Matrix4 m = ViewProjection(CameraOfRow(white), aspect);
    for (int figur = 1; figur <= 6; ++figur) {
      const Vector3 body{FileOfPiece(figur, white) + 0.5f, 1.0f, white ? 0.5f : 7.5f};
      const Vector4 p = TransformPoint(body, m);
      const float x = (p.x / p.w + 1) / 2 * width;
      const float y = (1 - p.y / p.w) / 2 * height + (white ? 0 : height);
      spots.push_back({int(std::lround(x)), int(std::lround(y))});
    }
  }
  return spots;
}

Image RenderPoseSheet(const std::string& name) {
  TryLoadTextures();
  std::unique_ptr<ArmyObject> whiteArmy = LoadArmy(name);
  std::unique_ptr<ArmyObject> blackArmy = LoadOpposingArmy(name);
  Device& device = TheDevice();
  const int w = device.BackBufferWidth(), h = device.BackBufferHeight();
  Image sheet(w, 2 * h);
  for (bool white : {true, false}) {
    device.Clear(kBackground, 1.0f);
    device.BeginScene();
    UseCamera(device, CameraOfRow(white));
    ArmyObject& army = white ? *whiteArmy : *blackArmy;
    for (int16_t figur = 1; figur <= 6; ++figur) {
      bool ready = false;
      army.Draw(figur, white ? 1 : 0, 0, 0, 0, int16_t(FileOfPiece(figur, white)), white ? 0 : 7,
                "stand", true, ready);
    }
    device.EndScene();
    Paste(sheet, device.ReadFrame(), 0, white ? 0 : h);
  }
  return sheet;
}

Image RenderPieceSheet(const std::string& name) {
  TryLoadTextures();
  std::unique_ptr<ArmyObject> army = LoadArmy(name);
  Device& device = TheDevice();
  const int w = device.BackBufferWidth(), h = device.BackBufferHeight();
  const int cw = std::max(1, w / 3);
  Image sheet(6 * cw, 2 * h);
  for (bool white : {true, false}) {
    // The direction of the game's White and Black views: heading 0 or 180
    // degrees at the pitch of -45 degrees as the game forms its view
    // direction (sin -45°, cos 0°), which looks 35.3 degrees down; from
    // nearer by, so that one figure fills the cell.
    const Vector3 square{3.5f, 0, white ? 1.5f : 6.5f};
    const Vector3 look{0, -0.57735027f, white ? 0.81649658f : -0.81649658f};
    const Vector3 at{square.x, 1.0f, square.z};
    const float distance = 4.6f;
    const SheetCamera camera{{at.x - distance * look.x, at.y - distance * look.y,
                              at.z - distance * look.z},
                             at};
    for (int16_t figur = 1; figur <= 6; ++figur) {
      device.Clear(kBackground, 1.0f);
      device.BeginScene();
      UseCamera(device, camera);
      bool ready = false;
      army->Draw(figur, white ? 1 : 0, 0, 0, 0, 3, int16_t(square.z), "stand", true, ready);
      device.EndScene();
      const Image frame = device.ReadFrame();
      Image cell(cw, h);
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < cw; ++x) cell.At(x, y) = frame.At((w - cw) / 2 + x, y);
      Paste(sheet, cell, (figur - 1) * cw, white ? 0 : h);
    }
  }
  return sheet;
}

Image RenderCapture(const std::string& name, int attacker, int victim, int number, int cells) {
  TryLoadTextures();
  std::unique_ptr<ArmyObject> whiteArmy = LoadArmy(name);
  std::unique_ptr<ArmyObject> blackArmy = LoadOpposingArmy(name);
  if (attacker < 1 || attacker > 6 || victim < 1 || victim > 5)
    throw ArmyDataError("no capture of piece " + std::to_string(victim) + " by piece " +
                        std::to_string(attacker));
  // White's attacker from the left of the victim, as a rook takes.
  struct Actor {
    int x, y, figur;
    bool white;
    ArmyObject* army;
  } const actors[2] = {{2, 4, attacker, true, whiteArmy.get()}, {3, 4, victim, false, blackArmy.get()}};
  // Plays the move, calling `frame(f)` after the figures of frame f are
  // built; returns the frames the move took.
  const auto play = [&](auto frame) {
    AnimationRecords records;
    AnimationRecord& a = records.At(2, 4);
    a.Mode = kModeCapture;
    a.Commands = BuildMoveScript(2, 4, 3, 4, int16_t(attacker), int16_t(-victim), 0, 0);
    a.PartnerX = 3, a.PartnerY = 4;
    AnimationRecord& v = records.At(3, 4);
    v.Mode = kModeVictim;
    v.Commands = BuildMoveScript(3, 4, 2, 4, int16_t(-victim), int16_t(attacker), 1, 0);
    v.PartnerX = 2, v.PartnerY = 4;
    a.Number = v.Number = int16_t(number);
    for (int f = 0; f < 5000; ++f) {
      bool finished = false;
      for (const Actor& actor : actors) {
        records.BeforeDraw(actor.x, actor.y);
        AnimationRecord& r = records.At(actor.x, actor.y);
        bool ready = false;
        actor.army->Draw(int16_t(actor.figur), actor.white ? 1 : 0, r.SubState, r.Fortschritt,
                         r.Number, int16_t(actor.x), int16_t(actor.y), r.Commands, r.Recalc, ready);
        finished |= records.AfterDraw(actor.x, actor.y, ready);
      }
      frame(f, records.At(3, 4).SubState);
      if (finished) return f + 1;
    }
    return 5000;
  };

  // A first run without a picture finds when the second blow falls.
  Device& device = TheDevice();
  NullDevice scratch;
  scratch.SetKeepVertices(false);
  SetDevice(&scratch);
  int secondBlow = -1, frames = 0;
  try {
    frames = play([&](int f, int step) {
      if (step >= 2 && secondBlow < 0) secondBlow = f;
    });
  } catch (...) {
    SetDevice(&device);
    throw;
  }
  SetDevice(&device);
  if (secondBlow < 0) secondBlow = 0;

  cells = std::max(1, cells);
  std::vector<int> wanted;
  for (int i = 0; i < cells; ++i)
    wanted.push_back(cells == 1 ? secondBlow
                                : secondBlow + int(std::lround(double(i) * (frames - 1 - secondBlow) /
                                                               (cells - 1))));
  const int w = device.BackBufferWidth(), h = device.BackBufferHeight();
  const int cw = std::max(1, w / 3);
  Image strip(cw * cells, h);
  const DrawFieldCollection floor = Floor(0, 7, 1, 8);
  // From the side away from the attacker and above, so that the victim,
  // driven back along its rank, stands beside the attacker in the picture.
  const SheetCamera camera{{7.4f, 3.0f, 4.7f}, {3.5f, 0.55f, 4.7f}};
  int cell = 0;
  play([&](int f, int) {
    if (cell >= cells || f != wanted[cell]) return;
    device.Clear(kBackground, 1.0f);
    device.BeginScene();
    UseCamera(device, camera);
    floor.Draw();
    for (const Actor& actor : actors) actor.army->CachedFigure(actor.x, actor.y)->Draw();
    device.EndScene();
    const Image frame = device.ReadFrame();
    Image part(cw, h);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < cw; ++x) part.At(x, y) = frame.At((w - cw) / 2 + x, y);
    Paste(strip, part, cell * cw, 0);
    ++cell;
  });
  return strip;
}

Image RenderStrip(const std::string& name, const std::string& script, int cells) {
  TryLoadTextures();
  std::unique_ptr<ArmyObject> army = LoadArmy(name);
  int figur = 1;
  std::string steps = script;
  if (script.size() > 2 && script[1] == ':') {
    const int piece = PieceIndexOfLetter(script.substr(0, 1));
    if (piece < 0 || piece > 5) throw ArmyDataError("no piece letter \"" + script.substr(0, 1) + "\"");
    figur = piece + 1;
    steps = script.substr(2);
  }

  // A first run without a picture finds the length of the move and the room
  // the figure needs.
  Device& device = TheDevice();
  NullDevice scratch;
  scratch.SetKeepVertices(false);
  SetDevice(&scratch);
  Box room;
  int frames = 0;
  try {
    frames = PlayMove(*army, figur, steps, [&](int) { room.Take(*army->CachedFigure(3, 3)); });
  } catch (...) {
    SetDevice(&device);
    throw;
  }
  SetDevice(&device);
  if (room.lo.x > room.hi.x) room = Box{{3, 0, 3}, {4, 2, 4}};

  // Seen from the figure's left, far enough to hold the whole move.
  const Vector3 centre{(room.lo.x + room.hi.x) / 2, (room.lo.y + room.hi.y) / 2,
                       (room.lo.z + room.hi.z) / 2};
  // Far enough that the whole room fits the view (45 degrees high, the
  // picture's width across) with a little margin.
  const float tanHalf = std::tan(std::numbers::pi_v<float> / 8);
  const float aspect = float(device.BackBufferWidth()) / float(device.BackBufferHeight());
  const float fitHeight = ((room.hi.y - room.lo.y) / 2 + 0.2f) / tanHalf;
  const float fitWidth = ((room.hi.z - room.lo.z) / 2 + 0.3f) / (tanHalf * aspect);
  const float distance = std::max(fitHeight, fitWidth) + (room.hi.x - room.lo.x) / 2;
  const SheetCamera camera{{centre.x - distance, centre.y + 0.2f, centre.z}, centre};

  cells = std::max(1, std::min(cells, frames));
  std::vector<int> wanted;
  for (int i = 0; i < cells; ++i)
    wanted.push_back(cells == 1 ? 0 : int(std::lround(double(i) * (frames - 1) / (cells - 1))));

  const int w = device.BackBufferWidth(), h = device.BackBufferHeight();
  const int cw = std::max(1, w / 3), ch = std::max(1, h / 3);
  Image strip(cw * cells, ch);
  int cell = 0;
  PlayMove(*army, figur, steps, [&](int f) {
    if (cell >= cells || f != wanted[cell]) return;
    device.Clear(kBackground, 1.0f);
    device.BeginScene();
    UseCamera(device, camera);
    army->CachedFigure(3, 3)->Draw();
    device.EndScene();
    Paste(strip, ScaleImage(device.ReadFrame(), cw, ch), cell * cw, 0);
    ++cell;
  });
  return strip;
}

int RunPoseSheet(const std::string& name, const std::string& outFile) {
  try {
    WritePngFile(outFile, RenderPoseSheet(name));
    return 0;
  } catch (const std::exception& e) {
    std::cerr << "zorvane: " << e.what() << "\n";
    return 1;
  }
}

int RunStrip(const std::string& name, const std::string& script, const std::string& outFile) {
  try {
    WritePngFile(outFile, RenderStrip(name, script));
    return 0;
  } catch (const std::exception& e) {
    std::cerr << "zorvane: " << e.what() << "\n";
    return 1;
  }
}

}  // namespace zv
