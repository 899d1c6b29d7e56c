// Writing and reading moves in SAN and in coordinate notation.
#include "chess/san.h"

#include <cctype>
#include <cstdlib>

namespace zv {
namespace {

bool IsFile(char c) { return c >= 'a' && c <= 'h'; }
bool IsRank(char c) { return c >= '1' && c <= '8'; }

std::optional<Move> Refuse(SanError* error, SanError why) {
  if (error) *error = why;
  return std::nullopt;
}

// Lowers the end of text but not suffix, so "E.P." matches "e.p." only because the suffixes used
// are lower case.
bool EndsWith(const std::string& text, const char* suffix) {
  const std::string s = suffix;
  if (text.size() < s.size()) return false;
  for (size_t i = 0; i < s.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(text[text.size() - s.size() + i])) != s[i]) return false;
  return true;
}

// The text without blanks around it, annotation marks, check and mate signs
// and an en-passant mark at its end.
std::string CoreOfMove(std::string_view text) {
  std::string s(text);
  // Repeats until a round removes nothing, because marks can be mixed: "exd6 e.p.+" first loses
  // "+", then "e.p." after the blank, then the blank.
  for (bool changed = true; changed;) {
    changed = false;
    while (!s.empty() && (s.back() == '!' || s.back() == '?' || s.back() == '+' || s.back() == '#' ||
                          std::isspace(static_cast<unsigned char>(s.back())))) {
      s.pop_back();
      changed = true;
    }
    for (const char* mark : {"e.p.", "ep"}) {
      const size_t n = std::string(mark).size();
      // A mark is cut only when a rank digit or a blank precedes it, that is, when it follows a
      // square.
      if (s.size() > n && EndsWith(s, mark) && (IsRank(s[s.size() - n - 1]) || s[s.size() - n - 1] == ' ')) {
        s.resize(s.size() - n);
        changed = true;
      }
    }
  }
  size_t start = 0;
  while (start < s.size() && std::isspace(static_cast<unsigned char>(s[start]))) ++start;
  return s.substr(start);
}

// "O-O" (wing kKingSide), "O-O-O" (kQueenSide), written with O, o or 0;
// -1 for any other text.
int CastlingWing(const std::string& s) {
  std::string letters;
  // Hyphens are skipped, so "0-0", "oo" and "O-O" all give two letters; any other character, or
  // another count, gives -1.
  for (char c : s) {
    if (c == '-') continue;
    if (c != 'O' && c != 'o' && c != '0') return -1;
    letters += 'O';
  }
  if (letters == "OO") return kKingSide;
  if (letters == "OOO") return kQueenSide;
  return -1;
}

// A promotion written at the end: "=Q", "Q", "(Q)" or "/Q" after the
// target's rank. Removes it from s and gives the piece type; kEmpty when
// there is none, -1 when it is not a piece a pawn becomes.
int TakePromotion(std::string& s) {
  // "e8(Q)" leaves "e8" and gives a queen.
  if (s.size() >= 3 && s.back() == ')' && s[s.size() - 3] == '(') {
    const int type = PieceTypeOfLetter(char(std::toupper(static_cast<unsigned char>(s[s.size() - 2]))));
    s.resize(s.size() - 3);
    return type >= kKnight && type <= kQueen ? type : -1;
  }
  if (s.size() < 2) return kEmpty;
  const char last = s.back(), before = s[s.size() - 2];
  // A bare letter counts only after a rank digit, as in "e8Q". After '=' or '/' the sign is
  // removed too. "bd7" ends in a digit, so it gives kEmpty.
  if (!IsRank(before) && before != '=' && before != '/') return kEmpty;
  if (IsRank(before) && !std::isalpha(static_cast<unsigned char>(last))) return kEmpty;
  const int type = PieceTypeOfLetter(char(std::toupper(static_cast<unsigned char>(last))));
  s.pop_back();
  if (!s.empty() && (s.back() == '=' || s.back() == '/')) s.pop_back();
  // Only knight to queen pass, so a king or pawn letter gives -1.
  return type >= kKnight && type <= kQueen ? type : -1;
}

}  // namespace

std::string SanOf(const Position& before, const Move& m, RuleSet rules) {
  const int16_t piece = before.At(m.x, m.y);
  const int type = std::abs(piece);
  std::string san;
  if (type == kKing && std::abs(m.zx - m.x) == 2) {
    san = m.zx > m.x ? "O-O" : "O-O-O";
  } else if (type == kPawn) {
    if (m.zx != m.x) san += {char('a' + m.x), 'x'};
    san += SquareName(m.zx, m.zy);
    // Every pawn move to rank 0 or 7 is written as a promotion; promotion 0 is written as a queen.
    if (m.zy == 0 || m.zy == 7) san += {'=', PieceLetter(m.promotion ? int(m.promotion) : int(kQueen))};
  } else {
    san += PieceLetter(type);
    MoveList list;
    before.LegalMoves(rules, list);
    // Rivals are other legal moves of the same piece code onto the same target. For rooks on a1
    // and a5 moving to a3, the rank is added ("R1a3"); for knights on b1 and d1 moving to c3, the
    // file is added ("Nbc3"). Rivals on both the file and the rank add both.
    bool rival = false, sameFile = false, sameRank = false;
    for (const Move& other : list) {
      if (other.zx != m.zx || other.zy != m.zy || (other.x == m.x && other.y == m.y)) continue;
      if (before.At(other.x, other.y) != piece) continue;
      rival = true;
      sameFile |= other.x == m.x;
      sameRank |= other.y == m.y;
    }
    if (rival && (!sameFile || sameRank)) san += char('a' + m.x);
    if (rival && sameFile) san += char('1' + m.y);
    if (before.At(m.zx, m.zy) != kEmpty) san += 'x';
    san += SquareName(m.zx, m.zy);
  }
  Position after = before;
  after.Play(m);
  // Plays a copy; '#' when the side then in check has no legal move.
  if (after.InCheck()) san += after.HasLegalMove(rules) ? '+' : '#';
  return san;
}

std::optional<Move> ReadSan(const Position& position, std::string_view text, RuleSet rules, SanError* error) {
  if (error) *error = SanError::None;
  std::string s = CoreOfMove(text);
  if (s.empty()) return Refuse(error, SanError::Unreadable);
  MoveList list;
  position.LegalMoves(rules, list);

  // Castling is found in the legal list as a king move from file 4 to file 6 or 2 on the home
  // rank.
  const int wing = CastlingWing(s);
  if (wing >= 0) {
    const int rank = position.SideToMove() == kWhite ? 0 : 7;
    const Move castling{4, int8_t(rank), int8_t(wing == kKingSide ? 6 : 2), int8_t(rank), kEmpty};
    for (const Move& m : list)
      if (m == castling && std::abs(position.At(4, rank)) == kKing) return m;
    return Refuse(error, SanError::Illegal);
  }

  int type = kPawn;
  size_t start = 0;
  if (const int named = PieceTypeOfLetter(s[0]); named != kEmpty) {
    type = named;
    start = 1;
  }
  std::string rest;
  // Capture signs and hyphens are dropped, so "e2-e4" reads as "e2e4".
  for (size_t i = start; i < s.size(); ++i)
    if (s[i] != 'x' && s[i] != 'X' && s[i] != ':' && s[i] != '-') rest += s[i];
  const int promotion = TakePromotion(rest);
  if (promotion < 0 || (promotion != kEmpty && type != kPawn)) return Refuse(error, SanError::Unreadable);
  if (rest.size() < 2 || rest.size() > 4 || !IsFile(rest[rest.size() - 2]) || !IsRank(rest.back()))
    return Refuse(error, SanError::Unreadable);
  const int zx = rest[rest.size() - 2] - 'a', zy = rest.back() - '1';
  int fromFile = -1, fromRank = -1;
  // A file must come before a rank, and each may appear once. "bd7" gives file 1, and "e2e4" gives
  // file 4 and rank 1; in "1bd7" the file after the rank is refused.
  for (size_t i = 0; i + 2 < rest.size(); ++i) {
    if (IsFile(rest[i]) && fromFile < 0 && fromRank < 0) fromFile = rest[i] - 'a';
    else if (IsRank(rest[i]) && fromRank < 0) fromRank = rest[i] - '1';
    else return Refuse(error, SanError::Unreadable);
  }
  // A pawn named without its file only moves straight ahead.
  if (type == kPawn && fromFile < 0) fromFile = zx;

  std::optional<Move> found;
  for (const Move& m : list) {
    if (m.zx != zx || m.zy != zy || std::abs(position.At(m.x, m.y)) != type) continue;
    if ((fromFile >= 0 && m.x != fromFile) || (fromRank >= 0 && m.y != fromRank)) continue;
    // Without a piece named, a promotion is to a queen.
    const int wanted = promotion != kEmpty ? promotion : (m.promotion != kEmpty ? int(kQueen) : int(kEmpty));
    // With no piece named, only the queen promotion matches, so "e8" picks one of the four
    // promotions; a plain move matches only when no promotion is written.
    if (m.promotion != wanted) continue;
    if (found) return Refuse(error, SanError::Ambiguous);
    found = m;
  }
  if (!found) return Refuse(error, SanError::Illegal);
  return found;
}

std::string CoordinateText(const Move& m) {
  std::string text = SquareName(m.x, m.y) + SquareName(m.zx, m.zy);
  // The promotion letter is lower case, as in "e7e8q".
  if (m.promotion != kEmpty) text += char(std::tolower(PieceLetter(m.promotion)));
  return text;
}

std::optional<Move> ReadCoordinate(std::string_view text) {
  // Only the shape is read: four or five characters, squares on the board, and a promotion letter
  // of either case from knight to queen. No position is consulted.
  if (text.size() != 4 && text.size() != 5) return std::nullopt;
  if (!IsFile(text[0]) || !IsRank(text[1]) || !IsFile(text[2]) || !IsRank(text[3])) return std::nullopt;
  Move m{int8_t(text[0] - 'a'), int8_t(text[1] - '1'), int8_t(text[2] - 'a'), int8_t(text[3] - '1'), kEmpty};
  if (text.size() == 5) {
    const int type = PieceTypeOfLetter(char(std::toupper(static_cast<unsigned char>(text[4]))));
    if (type < kKnight || type > kQueen) return std::nullopt;
    m.promotion = static_cast<int8_t>(type);
  }
  return m;
}

}  // namespace zv
