/*
 * Builds the file names, record numbers and byte texts that the game and its engine programs
 * exchange, and reads them back. Each encoder has a matching reader: MoveNumber with
 * DecodeMoveNumber, MoveAnswerBytes with MoveFromAnswerBytes, MoveCommandText with
 * ParsePositionText once its first two bytes are skipped, and its side byte with WhiteToMove.
 */
#include "chess/protocol.h"

namespace zv::protocol {

std::string SideText(int side) { return std::to_string(side); }

bool IsSide(int side) { return side == 1 || side == -1; }

std::string CommandFileName(int side) {
  return "eng_in_" + SideText(side) + ".dat";
}

std::string AnswerFileName(int side) {
  return "eng_out_" + SideText(side) + ".dat";
}

// White (1) gives (5 - 1) / 2 = 2 and Black (-1) gives 6 / 2 = 3.
int HoldRecord(int side) { return (5 - side) / 2; }

std::string OptionsMenuName(int side) {
  return std::string("Advanced") + (side == 1 ? "White" : "Black") +
         "EngineOptions";
}

std::string OptionsMenuFileName(int side) {
  return "menu_" + OptionsMenuName(side) + ".txw";
}

std::string EngineLogFileName(int side) {
  return "test" + SideText(side) + ".txt";
}

int MoveNumber(int x, int y, int zx, int zy) {
  // Three bits per coordinate: (4, 1, 4, 3) gives 2048 + 64 + 32 + 3 = 2147, and all sevens give
  // 4095, so every move fits the two answer bytes.
  return 512 * x + 64 * y + 8 * zx + zy;
}

MoveSquares DecodeMoveNumber(int m) {
  return {m / 512, (m / 64) % 8, (m / 8) % 8, m % 8};
}

std::string MoveAnswerBytes(int m) {
  std::string bytes;
  // Low byte first: 2147 gives 99, then 8.
  bytes += static_cast<char>(m % 256);
  bytes += static_cast<char>(m / 256);
  return bytes;
}

int MoveFromAnswerBytes(unsigned char low, unsigned char high) {
  return high * 256 + low;
}

std::string MoveCommandText(int side, const Position& position) {
  std::string text;
  text += kSearchMove;
  // Only the first character is sent: '1' for White and '-' for Black, which WhiteToMove reads as
  // Black.
  text += SideText(side)[0];
  for (int x = 0; x < 8; ++x)
    for (int y = 0; y < 8; ++y)
      text += static_cast<char>(position.squares[x][y] + 128);
  for (int i = 0; i < 2; ++i)
    for (int j = 0; j < 2; ++j) text += static_cast<char>(position.castling[i][j] ? 1 : 0);
  text += static_cast<char>(position.enPassantFile);
  return text;
}

std::optional<Position> ParsePositionText(const std::string& text) {
  if (text.size() < static_cast<size_t>(kPositionTextLength)) return std::nullopt;
  Position position;
  size_t at = 0;
  for (int x = 0; x < 8; ++x)
    for (int y = 0; y < 8; ++y)
      position.squares[x][y] =
          static_cast<std::int8_t>(static_cast<unsigned char>(text[at++]) - 128);
  for (int i = 0; i < 2; ++i)
    for (int j = 0; j < 2; ++j) position.castling[i][j] = text[at++] != 0;
  position.enPassantFile = static_cast<unsigned char>(text[at]);
  return position;
}

bool WhiteToMove(char sideByte) { return sideByte == '1'; }

bool HeartbeatStale(double heartbeat, double now) {
  constexpr double kDay = 86400;
  double age = now - heartbeat;
  // The age is folded across midnight: a heartbeat of 86390 with now 5 gives -86385, plus a day
  // 15, which is not stale.
  if (age > kDay / 2) age -= kDay;
  if (age < -kDay / 2) age += kDay;
  return age > kHeartbeatMaxAge || age < -kHeartbeatMaxLead;
}

}  // namespace zv::protocol
