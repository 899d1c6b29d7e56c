// Playing, taking back and redoing moves, and the result of the game.
#include "chess/game_record.h"

#include <algorithm>
#include <cstdlib>

#include "chess/fen.h"

namespace zv {

std::string ResultText(Outcome outcome) {
  // Any outcome other than a win or a draw, that is Ongoing, gives "*"; OutcomeOfText below maps
  // the four texts back.
  switch (outcome) {
    case Outcome::WhiteWins: return "1-0";
    case Outcome::BlackWins: return "0-1";
    case Outcome::Draw: return "1/2-1/2";
    default: return "*";
  }
}

std::optional<Outcome> OutcomeOfText(std::string_view text) {
  if (text == "1-0") return Outcome::WhiteWins;
  if (text == "0-1") return Outcome::BlackWins;
  if (text == "1/2-1/2") return Outcome::Draw;
  if (text == "*") return Outcome::Ongoing;
  return std::nullopt;
}

std::string ReasonText(const GameResult& result) {
  // The winner text follows the outcome and is used only for checkmate and plain wins. Reasons
  // with no text of their own (None, Recorded) fall to the second switch, which names the outcome
  // alone.
  const char* winner = result.outcome == Outcome::WhiteWins ? "White wins" : "Black wins";
  switch (result.reason) {
    case EndReason::Checkmate: return std::string(winner) + " by checkmate";
    case EndReason::Stalemate: return "Draw by stalemate";
    case EndReason::BareKings: return "Draw: only the kings are left";
    case EndReason::InsufficientMaterial: return "Draw by insufficient material";
    case EndReason::FiftyMoves: return "Draw by the fifty-move rule";
    case EndReason::Repetition: return "Draw by threefold repetition";
    default: break;
  }
  switch (result.outcome) {
    case Outcome::WhiteWins:
    case Outcome::BlackWins: return winner;
    case Outcome::Draw: return "Draw";
    default: return "Game in progress";
  }
}

std::string GameTags::Get(std::string_view name) const {
  // Linear search in the order the tags were set; the first entry with the name counts.
  for (const auto& [key, value] : entries_)
    if (key == name) return value;
  return "";
}

bool GameTags::Has(std::string_view name) const {
  for (const auto& entry : entries_)
    if (entry.first == name) return true;
  return false;
}

void GameTags::Set(std::string_view name, std::string_view value) {
  for (auto& [key, old] : entries_)
    if (key == name) {
      old = value;
      return;
    }
  entries_.emplace_back(name, value);
}

void GameTags::Erase(std::string_view name) {
  // Removes every entry of that name, not only the first.
  std::erase_if(entries_, [&](const auto& entry) { return entry.first == name; });
}

GameRecord::GameRecord(RuleSet rules) : rules_(rules) { Reset(Position::Start()); }

void GameRecord::NewGame() { NewGame(rules_); }

void GameRecord::NewGame(RuleSet rules) {
  rules_ = rules;
  Reset(Position::Start());
}

bool GameRecord::NewGameFromFen(std::string_view fen, RuleSet rules, std::string* error) {
  const std::optional<Position> start = ReadFen(fen, error);
  if (!start) return false;
  rules_ = rules;
  Reset(*start);
  return true;
}

void GameRecord::NewGameFrom(const Position& start, RuleSet rules) {
  rules_ = rules;
  Reset(start);
}

void GameRecord::Reset(const Position& start) {
  start_ = current_ = start;
  moves_.clear();
  redo_.clear();
  // One key for the start position keeps keys_ one longer than moves_. UpdateResult then makes a
  // start position that is already mate or stalemate over at once.
  keys_.assign(1, KeyOf(start));
  recorded_.reset();
  recordedPly_ = 0;
  tags_.Clear();
  UpdateResult();
}

std::string GameRecord::Fen() const { return ToFen(current_); }

void GameRecord::SendField(SquareTable& squares, CastleTable& castling, int16_t& enPassantFile) const {
  current_.ToTables(squares, castling, enPassantFile);
}

bool GameRecord::IsLegal(int x, int y, int zx, int zy, int promotion) const {
  if (!OnBoard(x, y) || !OnBoard(zx, zy)) return false;
  return current_.IsLegal(Move{int8_t(x), int8_t(y), int8_t(zx), int8_t(zy), int8_t(promotion)}, rules_);
}

std::vector<Move> GameRecord::LegalMoves() const {
  MoveList list;
  current_.LegalMoves(rules_, list);
  return {list.begin(), list.end()};
}

bool GameRecord::Play(int x, int y, int zx, int zy, int promotion) {
  // Coordinates and promotion are checked before they are narrowed to int8_t.
  if (!OnBoard(x, y) || !OnBoard(zx, zy) || promotion < kEmpty || promotion > kKing) return false;
  return Play(Move{int8_t(x), int8_t(y), int8_t(zx), int8_t(zy), int8_t(promotion)});
}

bool GameRecord::Play(const Move& move) {
  if (IsOver() || !current_.IsLegal(move, rules_)) return false;
  PlayLegal(move);
  return true;
}

bool GameRecord::PlaySan(std::string_view san, SanError* error) {
  if (IsOver()) {
    if (error) *error = SanError::Illegal;
    return false;
  }
  const std::optional<Move> move = ReadSan(current_, san, rules_, error);
  if (!move) return false;
  PlayLegal(*move);
  return true;
}

bool GameRecord::PlayRecorded(const Move& move) {
  // Unlike Play, IsOver is not asked here; only reaching the ply where a result was recorded, or
  // an illegal move, stops it.
  if ((recorded_ && recordedPly_ == Plies()) || !current_.IsLegal(move, rules_)) return false;
  PlayLegal(move);
  return true;
}

void GameRecord::PlayLegal(const Move& move) {
  PlayedMove played;
  played.move = move;
  // A pawn reaching rank 1 or 8 without a named piece becomes a queen. The SAN is taken before the
  // move is played, since it is computed from the position the move starts from.
  const bool promotes = std::abs(current_.At(move.x, move.y)) == kPawn && (move.zy == 0 || move.zy == 7);
  if (promotes && played.move.promotion == kEmpty) played.move.promotion = kQueen;
  played.san = SanOf(current_, played.move, rules_);
  // A move off the line where a result was recorded leaves that result.
  if (recorded_ && recordedPly_ > Plies()) recorded_.reset();
  played.undo = current_.Play(played.move);
  moves_.push_back(played);
  keys_.push_back(KeyOf(current_));
  // A new move makes the moves taken back unreachable, so they are dropped.
  redo_.clear();
  UpdateResult();
}

bool GameRecord::Undo() {
  if (moves_.empty()) return false;
  current_.Undo(moves_.back().undo);
  // The undone move goes onto redo_, so Redo replays the last one undone first; its key is popped
  // to keep keys_ one longer than moves_.
  redo_.push_back(moves_.back());
  moves_.pop_back();
  keys_.pop_back();
  UpdateResult();
  return true;
}

bool GameRecord::Redo() {
  if (redo_.empty()) return false;
  PlayedMove played = redo_.back();
  redo_.pop_back();
  // The undo record is made afresh from the position the move is replayed in.
  played.undo = current_.Play(played.move);
  moves_.push_back(played);
  keys_.push_back(KeyOf(current_));
  UpdateResult();
  return true;
}

bool GameRecord::GoToPly(int ply) {
  // The range check lets both loops end, as every ply in range has a move to undo or redo: with 10
  // moves played and 5 to redo, plies 0 to 15 are reachable.
  if (ply < 0 || ply > Plies() + static_cast<int>(redo_.size())) return false;
  while (Plies() > ply) Undo();
  while (Plies() < ply) Redo();
  return true;
}

void GameRecord::RecordResult(Outcome outcome) {
  // The result is tied to the current ply and counts only while Plies() equals recordedPly_.
  redo_.clear();
  if (outcome == Outcome::Ongoing) {
    recorded_.reset();
  } else {
    recorded_ = outcome;
    recordedPly_ = Plies();
  }
  UpdateResult();
}

GameRecord::PositionKey GameRecord::KeyOf(const Position& p) const {
  PositionKey key{};
  // Squares go to index 8 * x + y. The castling rights are bits 0 to 3 (white king side, white
  // queen side, black king side, black queen side). An en-passant file counts only when the
  // capture is possible, so a double step no pawn can take does not make positions differ.
  for (int x = 0; x < 8; ++x)
    for (int y = 0; y < 8; ++y) key.squares[8 * x + y] = static_cast<int8_t>(p.At(x, y));
  key.side = static_cast<int8_t>(p.SideToMove());
  key.rights = static_cast<uint8_t>(p.Rights()(kWhite, kKingSide) | p.Rights()(kWhite, kQueenSide) << 1 |
                                    p.Rights()(kBlack, kKingSide) << 2 | p.Rights()(kBlack, kQueenSide) << 3);
  key.enPassantFile = static_cast<int8_t>(p.EnPassantCapturePossible(rules_) ? p.EnPassantFile() : kNoEnPassant);
  return key;
}

EndReason GameRecord::RuleDraw() const {
  // Bare kings end the game under either rule set; the own rules stop there.
  if (current_.BareKings()) return EndReason::BareKings;
  if (rules_ == RuleSet::Own) return EndReason::None;
  if (current_.InsufficientMaterial()) return EndReason::InsufficientMaterial;
  if (current_.HalfmoveClock() >= 100) return EndReason::FiftyMoves;
  // Positions can only repeat since the last capture or pawn move, and only
  // with the same side to move.
  const int last = static_cast<int>(keys_.size()) - 1;
  // With the clock at 8 after 20 plies, keys 20, 18, ..., 12 are compared. The current key counts
  // itself, so three means two earlier matches.
  const int first = std::max(0, last - current_.HalfmoveClock());
  int seen = 0;
  for (int i = last; i >= first; i -= 2) seen += keys_[i] == keys_[last];
  return seen >= 3 ? EndReason::Repetition : EndReason::None;
}

void GameRecord::UpdateResult() {
  // No legal move settles the game before anything else, even a recorded result: mate when in
  // check, else stalemate.
  if (!current_.HasLegalMove(rules_)) {
    if (current_.InCheck())
      result_ = {SideToMove() == kWhite ? Outcome::BlackWins : Outcome::WhiteWins, EndReason::Checkmate};
    else
      result_ = {Outcome::Draw, EndReason::Stalemate};
    return;
  }
  const EndReason draw = RuleDraw();
  if (recorded_ && recordedPly_ == Plies()) {
    // A recorded draw takes the rule's reason when one applies; any other recorded result has the
    // reason Recorded.
    result_ = {*recorded_, *recorded_ == Outcome::Draw && draw != EndReason::None ? draw : EndReason::Recorded};
    return;
  }
  result_ = draw != EndReason::None ? GameResult{Outcome::Draw, draw} : GameResult{};
}

}  // namespace zv
