// The contract every preferences store keeps, checked on the memory store and on the SQLite store alike.
#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/prefs/memory_prefs.hpp"
#include "platform/prefs/prefs_transaction.hpp"
#include "platform/prefs/sqlite_prefs.hpp"
#include "temp_dir.hpp"

namespace tw {
namespace {

// Both makers offer the same Make(), which is all the fixture asks of them.
struct MemoryStoreMaker {
  std::shared_ptr<PrefsStore> Make() { return std::make_shared<MemoryPrefs>(); }
};

struct SqliteStoreMaker {
  // Lives in the maker so that the directory outlasts the store opened in it.
  test::TempDir dir;
  std::shared_ptr<PrefsStore> Make() {
    SqlitePrefs::OpenResult opened = SqlitePrefs::Open(dir.Path());
    // ASSERT cannot be used in a function that returns a value; a failed open is recorded here and
    // a null store returned.
    EXPECT_TRUE(opened.store) << opened.error;
    return opened.store;
  }
};

template <class Maker>
class PrefsStoreContract : public ::testing::Test {
 protected:
  // Must stay declared before store_: members are built in this order and destroyed in reverse, so
  // Make() finds a ready maker and the store closes before its directory goes.
  Maker maker_;
  std::shared_ptr<PrefsStore> store_ = maker_.Make();
};

using StoreMakers = ::testing::Types<MemoryStoreMaker, SqliteStoreMaker>;
// Runs every TYPED_TEST below once for each maker, so a new kind of store joins the contract by
// adding its maker to the list.
TYPED_TEST_SUITE(PrefsStoreContract, StoreMakers);

struct KindCase {
  std::string key;
  PrefValue value;
};

// Values and keys that a careless store would change. 0.1f has no exact binary form, FLT_TRUE_MIN
// is lost if tiny floats are flushed to zero, and "a\0b" would shrink from 3 characters to 1 if
// handled as a C string. The empty key is a key like the others, the quoted one breaks SQL built
// by pasting text, and the last pair is multi-byte UTF-8.
std::vector<KindCase> KindCases() {
  return {
      {"Tutorial", PrefValue(3)},
      {"min", PrefValue(INT_MIN)},
      {"max", PrefValue(INT_MAX)},
      {"volume", PrefValue(0.1f)},
      {"huge", PrefValue(FLT_MAX)},
      {"tiny", PrefValue(FLT_TRUE_MIN)},
      {"DataGame", PrefValue(std::string(R"({"Money":50,"First_open":false})"))},
      {"empty", PrefValue(std::string())},
      {"nul inside", PrefValue(std::string("a\0b", 3))},
      {"long", PrefValue(std::string(2048, 'x'))},
      {"", PrefValue(7)},
      {"it's \"quoted\"; DROP TABLE prefs; --", PrefValue(std::string("still here"))},
      {"\xd1\x80\xd1\x8b\xd0\xb1\xd0\xb0", PrefValue(std::string("\xf0\x9f\x90\x9f"))},
  };
}

// Each value reads back through its own getter, and as the default through the getters of the other kinds.
TYPED_TEST(PrefsStoreContract, ValuesReadBackOnlyAsTheirOwnKind) {
  PrefsStore& store = *this->store_;
  // All cases are written before the first is read, so a key that overwrites another one shows up.
  for (const KindCase& c : KindCases()) {
    SCOPED_TRACE("key \"" + c.key + "\"");
    // Picks the setter by the type held. The branches that do not match are discarded at compile
    // time, which leaves a single return of bool for each type.
    ASSERT_TRUE(std::visit(
        [&](const auto& v) {
          using V = std::decay_t<decltype(v)>;
          if constexpr (std::is_same_v<V, int>) return store.SetInt(c.key, v);
          if constexpr (std::is_same_v<V, float>) return store.SetFloat(c.key, v);
          if constexpr (std::is_same_v<V, std::string>) return store.SetString(c.key, v);
        },
        c.value));
  }
  for (const KindCase& c : KindCases()) {
    SCOPED_TRACE("key \"" + c.key + "\"");
    EXPECT_TRUE(store.HasKey(c.key));
    const int* i = std::get_if<int>(&c.value);
    const float* f = std::get_if<float>(&c.value);
    const std::string* s = std::get_if<std::string>(&c.value);
    // The defaults match no case, so a wrong hit cannot pass for a miss: "Tutorial" must give 3 as
    // an int, -9.5 as a float and "default" as a string.
    EXPECT_EQ(store.GetInt(c.key, -99), i ? *i : -99);
    EXPECT_EQ(store.GetFloat(c.key, -9.5f), f ? *f : -9.5f);
    EXPECT_EQ(store.GetString(c.key, "default"), s ? *s : "default");
  }
}

TYPED_TEST(PrefsStoreContract, SettingAnotherKindReplacesTheValue) {
  PrefsStore& store = *this->store_;
  ASSERT_TRUE(store.SetInt("k", 5));
  ASSERT_TRUE(store.SetString("k", "five"));
  // A key holds one value of one kind, so the 5 is gone and not merely hidden behind the string.
  EXPECT_EQ(store.GetInt("k", 0), 0);
  EXPECT_EQ(store.GetString("k", ""), "five");
  ASSERT_TRUE(store.SetFloat("k", 5.5f));
  EXPECT_EQ(store.GetString("k", "none"), "none");
  EXPECT_EQ(store.GetFloat("k", 0), 5.5f);
  ASSERT_TRUE(store.SetFloat("k", -1.25f));
  EXPECT_EQ(store.GetFloat("k", 0), -1.25f);
}

TYPED_TEST(PrefsStoreContract, HasAndDelete) {
  PrefsStore& store = *this->store_;
  EXPECT_FALSE(store.HasKey("Tutorial"));
  EXPECT_EQ(store.GetInt("Tutorial", 4), 4);
  // Zero is a stored value like any other: HasKey must answer true even though a read with default
  // 0 would look the same as an absent key.
  ASSERT_TRUE(store.SetInt("Tutorial", 0));
  ASSERT_TRUE(store.SetString("other", "kept"));
  EXPECT_TRUE(store.HasKey("Tutorial"));
  EXPECT_FALSE(store.HasKey("tutorial")) << "keys are case-sensitive";

  EXPECT_TRUE(store.DeleteKey("Tutorial"));
  EXPECT_FALSE(store.HasKey("Tutorial"));
  EXPECT_EQ(store.GetInt("Tutorial", 4), 4);
  EXPECT_TRUE(store.DeleteKey("Tutorial")) << "deleting an absent key succeeds";
  EXPECT_EQ(store.GetString("other", ""), "kept");
}

TYPED_TEST(PrefsStoreContract, ReadStringTellsAbsentFromAnotherKind) {
  PrefsStore& store = *this->store_;
  ASSERT_TRUE(store.SetString("DataGame", "{}"));
  ASSERT_TRUE(store.SetString("empty", ""));
  ASSERT_TRUE(store.SetInt("DataInventory", 3));
  const PrefStringRead found = store.ReadString("DataGame");
  EXPECT_EQ(found.status, PrefReadStatus::Found);
  EXPECT_EQ(found.value, "{}");
  // An empty string is found, which GetString with an empty default could not show.
  EXPECT_EQ(store.ReadString("empty").status, PrefReadStatus::Found);
  EXPECT_EQ(store.ReadString("missing").status, PrefReadStatus::Absent);
  // The key exists but holds an int. GetString would give its default both here and for a missing
  // key; only the status separates them.
  EXPECT_EQ(store.ReadString("DataInventory").status, PrefReadStatus::Unreadable);
}

// The writes of a scope land together; a scope left by an exception, at any depth, takes back everything since
// the outermost scope began and nothing from before it.
TYPED_TEST(PrefsStoreContract, TransactionKeepsOrDiscardsItsWritesTogether) {
  PrefsStore& store = *this->store_;
  ASSERT_TRUE(store.SetFloat("money", 50));
  {
    PrefsTransaction outer(this->store_);
    EXPECT_TRUE(store.SetFloat("money", 20));
    {
      PrefsTransaction inner(this->store_);
      EXPECT_TRUE(store.SetInt("level", 1));
    }
    // The inner scope has closed by now while the outer one is still open.
    EXPECT_EQ(store.GetInt("level", 0), 1) << "a scope reads its own writes";
  }
  EXPECT_EQ(store.GetFloat("money", 0), 20);
  EXPECT_EQ(store.GetInt("level", 0), 1);

  try {
    PrefsTransaction outer(this->store_);
    store.SetFloat("money", 5);
    {
      PrefsTransaction inner(this->store_);
      store.SetInt("level", 2);
      // The inner scope ends normally, yet its writes must not be final: they still belong to the
      // outer scope, which fails.
      store.DeleteKey("money");
    }
    throw std::runtime_error("purchase failed");
  } catch (const std::runtime_error&) {
  }
  // Inside the failed scope money went from 20 to 5 and was then deleted, and level went to 2. The
  // values from the earlier completed scope come back, not the 50 from before it.
  EXPECT_EQ(store.GetFloat("money", 0), 20);
  EXPECT_EQ(store.GetInt("level", 0), 1);

  // The store works on as before, one commit per set.
  EXPECT_TRUE(store.SetInt("level", 3));
  EXPECT_EQ(store.GetInt("level", 0), 3);
}

}  // namespace
}  // namespace tw
