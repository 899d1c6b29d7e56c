/*
 * Keys added with a shift state leave the buffer in the order added, peeking leaves them queued,
 * and an empty buffer answers an empty text with shift 0.
 */
#include <gtest/gtest.h>

#include "shell/key_codes.h"
#include "shell/key_queue.h"

namespace {

TEST(KeyQueue, KeysLeaveOneAtATimeWithTheirShiftState) {
  KeyQueueBuffer q;
  int16_t shift = 7;
  EXPECT_EQ(q.PeekKey(shift), "");
  EXPECT_EQ(shift, 0);
  q.AddKey(kKeyLeft, 1);
  q.AddKey(kKeyF1, 0);
  // Two keys give four entries, so each key takes two.
  EXPECT_EQ(q.KeyQueue.size(), 4u);
  EXPECT_EQ(KeyCodeOf(q.PeekKey(shift)), kKeyLeft);
  EXPECT_EQ(q.KeyQueue.size(), 4u);  // peeking keeps the key
  EXPECT_EQ(KeyCodeOf(q.Inkey(shift)), kKeyLeft);
  EXPECT_EQ(shift, 1);
  std::string f1 = q.Inkey(shift);
  EXPECT_EQ(f1, "p");  // F1 is the character "p"
  EXPECT_EQ(shift, 0);
  EXPECT_EQ(q.Inkey(shift), "");
  EXPECT_TRUE(q.Empty());
}

}  // namespace
