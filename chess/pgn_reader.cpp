// Reading the games of PGN text.
#include <fstream>
#include <optional>
#include <sstream>

#include "chess/pgn.h"
#include "chess/pgn_tokens.h"

namespace zv {
namespace {

// Copies each tag pair into a GameTags through Set, in the order the file gives them.
GameTags TagsOf(const PgnGameText& text) {
  GameTags tags;
  for (const auto& [name, value] : text.tags) tags.Set(name, value);
  return tags;
}

// Returns "" when neither player tag is present; otherwise a missing side shows as "?", so a game
// with only a White tag of "A" gives "A - ?".
std::string Players(const GameTags& tags) {
  if (!tags.Has("White") && !tags.Has("Black")) return "";
  const auto name = [&](const char* tag) { return tags.Has(tag) ? tags.Get(tag) : std::string("?"); };
  return name("White") + " - " + name("Black");
}

// Maps a SanError to the phrase that follows the move text in PgnError::Message; None and Illegal
// both fall to the default phrase.
std::string WhyNot(SanError error) {
  switch (error) {
    case SanError::Unreadable: return "cannot be read as a move";
    case SanError::Ambiguous: return "is ambiguous";
    default: return "is not a legal move";
  }
}

// Replays one game's text; the game, or what stopped it.
bool ReplayGame(const PgnGameText& text, RuleSet rules, PgnGame& game, PgnError& error) {
  // The players go into the error before anything can fail, so every failure message for this game
  // names them.
  const GameTags tags = TagsOf(text);
  error.players = Players(tags);
  game.record = GameRecord(rules);
  const std::string fen = tags.Get("FEN");
  std::string why;
  // Only a non-empty FEN tag replaces the record's start position; a FEN the record rejects ends
  // the game, with the record's own reason appended.
  if (!fen.empty() && !game.record.NewGameFromFen(fen, rules, &why)) {
    error.why = "the FEN tag \"" + fen + "\" is not a position: " + why;
    return false;
  }
  // The tags are stored only once the start position has been accepted.
  game.record.Tags() = tags;

  // The last move number written, and the game's move number then: a move
  // is numbered as the file numbers it even where the file leaves numbers out.
  int written = 0, fullmoveAtWritten = 1;
  for (const PgnToken& token : text.movetext) {
    const Position& position = game.record.Current();
    if (token.kind == PgnTokenKind::MoveNumber) {
      written = token.number;
      // The position's own fullmove number at the written number is kept, so later moves can be
      // counted on from what the file wrote.
      fullmoveAtWritten = position.FullmoveNumber();
      continue;
    }
    // Marks such as "!?" or "e.p." are passed over without being read as moves.
    if (IsAnnotationSymbol(token.text)) continue;
    SanError problem = SanError::None;
    const std::optional<Move> move = ReadSan(position, token.text, rules, &problem);
    // A move that ReadSan cannot read or that PlayRecorded refuses stops the game; when ReadSan
    // gave no reason, the move is reported as illegal.
    if (!move || !game.record.PlayRecorded(*move)) {
      // Say the FEN gives fullmove 30 but the file wrote "1.": a failure at the position's
      // fullmove 31 is reported as move 1 + 31 - 30 = 2. With no number written, the position's
      // number is used.
      error.moveNumber = written > 0 ? written + position.FullmoveNumber() - fullmoveAtWritten
                                     : position.FullmoveNumber();
      error.moveText = token.text;
      error.why = WhyNot(problem == SanError::None ? SanError::Illegal : problem);
      return false;
    }
    // The move text is kept as the file wrote it, one entry per move that was played.
    game.writtenMoves.push_back(token.text);
  }

  std::string result = text.resultMark;
  // A result mark in the movetext wins; otherwise the Result tag is used if OutcomeOfText accepts
  // it, else "*".
  if (result.empty()) result = OutcomeOfText(tags.Get("Result")) ? tags.Get("Result") : "*";
  game.resultText = result;
  const Outcome outcome = *OutcomeOfText(result);
  // "*" (Ongoing) records no result.
  if (outcome != Outcome::Ongoing) game.record.RecordResult(outcome);
  return true;
}

}  // namespace

// Reads in binary so the bytes reach the tokenizer unchanged. Returns false when the file cannot
// be opened; only a bad stream counts as a failure, not the end-of-file state that reading to the
// end leaves.
bool ReadPgnFile(const std::string& path, std::string& text) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return false;
  std::ostringstream content;
  content << file.rdbuf();
  text = content.str();
  return !file.bad();
}

// Gives, for example, "a.pgn: game 3 (A - B), move 12: Nf3 is not a legal move"; without move
// text, as for a bad FEN, the reason follows the game.
std::string PgnError::Message() const {
  std::string text = file + ": game " + std::to_string(game);
  if (!players.empty()) text += " (" + players + ")";
  if (moveText.empty()) return text + ": " + why;
  return text + ", move " + std::to_string(moveNumber) + ": " + moveText + " " + why;
}

// Games are numbered from 1 in file order, failed ones included, so number matches a game's place
// in the file; each game lands in either games or errors.
PgnImport ReadPgn(std::string_view text, const std::string& fileName, RuleSet rules) {
  PgnImport import;
  PgnGameSplitter splitter(text);
  PgnGameText gameText;
  for (int number = 1; splitter.Next(gameText); ++number) {
    PgnGame game;
    game.number = number;
    PgnError error;
    error.file = fileName;
    error.game = number;
    if (ReplayGame(gameText, rules, game, error)) import.games.push_back(std::move(game));
    else import.errors.push_back(std::move(error));
  }
  return import;
}

std::string PgnGameEntry::Title() const {
  std::string title = Players(tags);
  std::string place = tags.Get("Site");
  if (place.empty() || place == "?") place = tags.Get("Event");
  if (place == "?") place.clear();
  const std::string date = tags.Get("Date");
  // The year is the date up to its first dot, or the whole date when it has no dot.
  std::string year = date.substr(0, date.find('.'));
  if (year.find('?') != std::string::npos) year.clear();
  const std::string where = place.empty() ? year : year.empty() ? place : place + " " + year;
  if (!where.empty()) title += title.empty() ? where : ", " + where;
  return title.empty() ? "Game " + std::to_string(number) : title;
}

// Numbers games from 1 like ReadPgn, but replays no moves, so games that ReadPgn would report as
// errors are still listed.
std::vector<PgnGameEntry> ListPgnGames(std::string_view text) {
  std::vector<PgnGameEntry> entries;
  PgnGameSplitter splitter(text);
  PgnGameText gameText;
  while (splitter.Next(gameText)) entries.push_back({static_cast<int>(entries.size()) + 1, TagsOf(gameText)});
  return entries;
}

}  // namespace zv
