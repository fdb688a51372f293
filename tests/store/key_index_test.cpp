#include "store/key_index.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace tavrin {
namespace {

std::string Numbered(int i) {
  char key[16];
  std::snprintf(key, sizeof key, "K%09d", i);
  return key;
}

TEST(KeyIndex, FirstSlotOfAKeyIsFoundAndOthersAreNot) {
  KeyIndex index;
  index.Reset(2);
  for (const char* key : {"aa", "bb", "aa"}) index.Add(key);
  EXPECT_EQ(index.Size(), 3u);
  EXPECT_EQ(index.Find("aa"), 0);
  EXPECT_EQ(index.Find("bb"), 1);
  EXPECT_EQ(index.Find("cc"), -1);
  EXPECT_EQ(index.Find("a"), -1);  // not the width of the keys
  EXPECT_EQ(index.Key(2), "aa");

  // A slot that takes another key: the duplicate of its old key is found now.
  index.Set(0, "cc");
  EXPECT_EQ(index.Find("cc"), 0);
  EXPECT_EQ(index.Find("aa"), 2);
}

TEST(KeyIndex, LaterSlotsOfAKeyAreFoundOneAfterAnother) {
  KeyIndex index;
  index.Reset(2);
  for (const char* key : {"aa", "bb", "aa", "cc", "aa"}) index.Add(key);
  EXPECT_EQ(index.FindNext("aa", 0), 2);
  EXPECT_EQ(index.FindNext("aa", 2), 4);
  EXPECT_EQ(index.FindNext("aa", 4), -1);
  EXPECT_EQ(index.FindNext("aa", 1), 2);  // from any slot, not only one of the key
  EXPECT_EQ(index.FindNext("bb", 1), -1);
  EXPECT_EQ(index.FindNext("a", 0), -1);
  EXPECT_EQ(index.FindNext("aa", 99), -1);

  // A slot that takes another key drops out of its old key's run.
  index.Set(2, "dd");
  EXPECT_EQ(index.FindNext("aa", 0), 4);
  EXPECT_EQ(index.FindNext("dd", 0), 2);
}

TEST(KeyIndex, ManyKeysOutgrowTheTableAndAreAllFound) {
  KeyIndex index;
  index.Reset(10);
  constexpr int kKeys = 20000;
  for (int i = 0; i < kKeys; ++i) index.Add(Numbered(i));
  for (int i = 0; i < kKeys; ++i) ASSERT_EQ(index.Find(Numbered(i)), i) << i;
  EXPECT_EQ(index.Find(Numbered(kKeys)), -1);
}

TEST(KeyIndex, ResetForgetsEveryKeyWhateverTheTableHeld) {
  KeyIndex index;
  index.Reset(10);
  // A big table, then a few keys (cleared one by one), then many again.
  for (int round : {5000, 3, 5000, 3}) {
    for (int i = 0; i < round; ++i) index.Add(Numbered(round + i));
    ASSERT_EQ(index.Find(Numbered(round)), 0);
    index.Reset(10);
    for (int i = 0; i < round; ++i) ASSERT_EQ(index.Find(Numbered(round + i)), -1) << round << " " << i;
  }
  index.Add(Numbered(7));
  EXPECT_EQ(index.Find(Numbered(7)), 0);
}

}  // namespace
}  // namespace tavrin
