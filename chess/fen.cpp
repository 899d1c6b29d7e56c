// Writing and reading FEN lines.
#include "chess/fen.h"

#include <cctype>
#include <cstdlib>
#include <vector>


namespace zv {
namespace {

// The board field, ranks from 8 down to 1.
std::string BoardField(const Position& p) {
  std::string text;
  // Within a rank, empty squares are counted and written as one digit before the next piece or at
  // the rank's end. White pieces (positive) take upper-case letters and black ones lower case, so
  // a rank holding only a white pawn on e gives "4P3".
  for (int y = 7; y >= 0; --y) {
    int empty = 0;
    for (int x = 0; x < 8; ++x) {
      const int16_t piece = p.At(x, y);
      if (piece == kEmpty) {
        ++empty;
        continue;
      }
      if (empty) text += char('0' + empty);
      empty = 0;
      const char letter = PieceLetter(std::abs(piece));
      text += piece > 0 ? letter : char(std::tolower(letter));
    }
    if (empty) text += char('0' + empty);
    if (y) text += '/';
  }
  return text;
}

// Splits on blanks, tabs and line ends; runs of them give no empty fields, so "  w  KQ " yields
// two fields.
std::vector<std::string> Fields(std::string_view text) {
  std::vector<std::string> fields;
  std::string field;
  for (char c : text) {
    if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
      if (!field.empty()) fields.push_back(field);
      field.clear();
    } else {
      field += c;
    }
  }
  if (!field.empty()) fields.push_back(field);
  return fields;
}

// Stores the reason only when the caller asked for one and always returns false, so a reader can
// end with return Fail(...).
bool Fail(std::string* error, const std::string& why) {
  if (error) *error = why;
  return false;
}

bool ReadBoard(const std::string& field, Position& p, std::string* error) {
  // x counts the squares of the current rank already filled, and y is the rank from 7 (rank 8)
  // down. A "/" demands exactly eight squares and moves one rank down, so "3p4" leaves a to c
  // empty, puts a black pawn on d, then four empty squares.
  int x = 0, y = 7;
  for (char c : field) {
    if (c == '/') {
      if (x != 8) return Fail(error, "rank " + std::to_string(y + 1) + " does not hold eight squares");
      if (--y < 0) return Fail(error, "more than eight ranks");
      x = 0;
    } else if (c >= '1' && c <= '9') {
      // A digit skips that many squares; "9" always overflows the rank.
      x += c - '0';
      if (x > 8) return Fail(error, "rank " + std::to_string(y + 1) + " holds more than eight squares");
    } else {
      const int type = PieceTypeOfLetter(char(std::toupper(static_cast<unsigned char>(c))));
      if (type == kEmpty) return Fail(error, std::string("unknown piece letter \"") + c + "\"");
      // Checked before Put, so no piece is placed beyond file h.
      if (x > 7) return Fail(error, "rank " + std::to_string(y + 1) + " holds more than eight squares");
      p.Put(x++, y, static_cast<int16_t>(std::isupper(static_cast<unsigned char>(c)) ? type : -type));
    }
  }
  // Both ends must hold: the last rank reached and filled to eight squares.
  if (y != 0) return Fail(error, "the board does not hold eight ranks");
  if (x != 8) return Fail(error, "rank 1 does not hold eight squares");
  return true;
}

bool CheckMaterial(const Position& p, std::string* error) {
  // A piece belongs to side when their product is positive, white pieces being positive and black
  // ones negative.
  for (int side : {kWhite, kBlack}) {
    const char* name = side == kWhite ? "White" : "Black";
    int kings = 0, pieces = 0, pawns = 0;
    for (int x = 0; x < 8; ++x)
      for (int y = 0; y < 8; ++y) {
        const int16_t piece = p.At(x, y);
        if (piece * side <= 0) continue;
        ++pieces;
        if (std::abs(piece) == kKing) ++kings;
        if (std::abs(piece) == kPawn) {
          ++pawns;
          if (y == 0 || y == 7) return Fail(error, "a pawn on " + SquareName(x, y));
        }
      }
    if (kings != 1) return Fail(error, std::string(name) + " has " + std::to_string(kings) + " kings");
    if (pieces > 16) return Fail(error, std::string(name) + " has more than sixteen pieces");
    if (pawns > 8) return Fail(error, std::string(name) + " has more than eight pawns");
  }
  return true;
}

bool ReadCastling(const std::string& field, Position& p, std::string* error) {
  CastleRights rights;
  if (field != "-") {
    // The case of each letter picks the side and K or Q the wing. A letter given twice is refused,
    // and a right needs the king on the e-file and the rook in its corner of the home rank: "q"
    // needs a black king on e8 and a black rook on a8.
    for (char c : field) {
      const int side = std::isupper(static_cast<unsigned char>(c)) ? kWhite : kBlack;
      const char upper = char(std::toupper(static_cast<unsigned char>(c)));
      if (upper != 'K' && upper != 'Q') return Fail(error, "castling field \"" + field + "\" is not made of KQkq");
      const int wing = upper == 'K' ? kKingSide : kQueenSide;
      if (rights(side, wing)) return Fail(error, "castling field \"" + field + "\" repeats a letter");
      const int rank = side == kWhite ? 0 : 7;
      const int rookFile = wing == kKingSide ? 7 : 0;
      if (p.At(4, rank) != kKing * side || p.At(rookFile, rank) != kRook * side)
        return Fail(error, std::string("castling right \"") + c + "\" without king and rook at home");
      rights(side, wing) = true;
    }
  }
  p.SetRights(rights);
  return true;
}

bool ReadEnPassant(const std::string& field, Position& p, std::string* error) {
  if (field == "-") return true;
  // The side to move must already be set. With White to move the square lies on rank 6 (index 5),
  // the black pawn on rank - side and its start square on rank + side, so "e6" needs a black pawn
  // on e5 with e6 and e7 empty.
  const int side = p.SideToMove();
  const int rank = side == kWhite ? 5 : 2;  // the square the pawn passed
  if (field.size() != 2 || field[0] < 'a' || field[0] > 'h' || field[1] != char('1' + rank))
    return Fail(error, "en-passant square \"" + field + "\" is not on the " + (side == kWhite ? "6th" : "3rd") +
                           " rank");
  const int x = field[0] - 'a';
  if (p.At(x, rank - side) != -side * kPawn || p.At(x, rank) != kEmpty || p.At(x, rank + side) != kEmpty)
    return Fail(error, "no pawn has just passed the en-passant square \"" + field + "\"");
  p.SetEnPassantFile(static_cast<int16_t>(x));
  return true;
}

// A whole number from 0 to max in digits only.
bool ReadCount(const std::string& field, int max, int& value) {
  // At most six digits keeps atoi within an int; leading zeros are accepted, so "007" reads as 7.
  if (field.empty() || field.size() > 6) return false;
  for (char c : field)
    if (c < '0' || c > '9') return false;
  value = std::atoi(field.c_str());
  return value <= max;
}

}  // namespace

std::string ToFen(const Position& p) {
  std::string castling;
  if (p.Rights()(kWhite, kKingSide)) castling += 'K';
  if (p.Rights()(kWhite, kQueenSide)) castling += 'Q';
  if (p.Rights()(kBlack, kKingSide)) castling += 'k';
  if (p.Rights()(kBlack, kQueenSide)) castling += 'q';
  if (castling.empty()) castling = "-";
  std::string enPassant = "-";
  // Only a file from 0 to 7 is written; its rank follows from the side to move, rank 6 when White
  // is to move.
  if (p.EnPassantFile() >= 0 && p.EnPassantFile() < 8)
    enPassant = SquareName(p.EnPassantFile(), p.SideToMove() == kWhite ? 5 : 2);
  return BoardField(p) + (p.SideToMove() == kWhite ? " w " : " b ") + castling + " " + enPassant + " " +
         std::to_string(p.HalfmoveClock()) + " " + std::to_string(p.FullmoveNumber());
}

std::optional<Position> ReadFen(std::string_view text, std::string* error) {
  const std::vector<std::string> fields = Fields(text);
  if (fields.size() != 4 && fields.size() != 6) {
    Fail(error, "a FEN has six fields (or four without the clocks), not " + std::to_string(fields.size()));
    return std::nullopt;
  }
  Position p;
  if (!ReadBoard(fields[0], p, error) || !CheckMaterial(p, error)) return std::nullopt;
  if (fields[1] != "w" && fields[1] != "b") {
    Fail(error, "side to move \"" + fields[1] + "\" is neither w nor b");
    return std::nullopt;
  }
  // The side to move is set before castling and en passant are read, since ReadEnPassant depends
  // on it.
  p.SetSideToMove(fields[1] == "w" ? kWhite : kBlack);
  if (!ReadCastling(fields[2], p, error) || !ReadEnPassant(fields[3], p, error)) return std::nullopt;
  int halfmove = 0, fullmove = 1;
  if (fields.size() == 6) {
    if (!ReadCount(fields[4], 9999, halfmove)) {
      Fail(error, "halfmove clock \"" + fields[4] + "\" is not a number");
      return std::nullopt;
    }
    if (!ReadCount(fields[5], 99999, fullmove) || fullmove < 1) {
      Fail(error, "move number \"" + fields[5] + "\" is not a number from 1");
      return std::nullopt;
    }
  }
  p.SetClocks(halfmove, fullmove);
  int kx, ky;
  // The king of the side not to move (-SideToMove()) must not be attacked by the side to move,
  // since that side could then take it.
  p.KingSquare(-p.SideToMove(), kx, ky);
  if (IsAttacked(p.Board(), kx, ky, p.SideToMove())) {
    Fail(error, "the side not to move is in check");
    return std::nullopt;
  }
  return p;
}

}  // namespace zv
