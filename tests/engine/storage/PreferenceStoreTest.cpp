/*
 * Runs one set of typed tests against the in-memory store and the SQLite store, so both must show
 * the same PreferenceStore behaviour. A test changes the store through Store(), then hands its
 * checks to ExpectLiveAndReopened, which runs them on the live object and on whatever Reopen()
 * returns. For SQLite the second pass reads from disk; for memory it repeats the check on the same
 * object.
 */
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "engine/storage/MemoryPreferenceStore.h"
#include "engine/storage/SqlitePreferenceStore.h"
#include "tests/engine/storage/PreferenceExpectations.h"
#include "tests/engine/storage/TempDirectory.h"

namespace engine {
namespace {

using test::ExpectReads;
using test::SetValue;

class MemoryBackend {
  public:
    PreferenceStore& Store() { return store_; }
    // Nothing to read back from: the same object.
    PreferenceStore& Reopen() { return store_; }

  private:
    MemoryPreferenceStore store_;
};

class SqliteBackend {
  public:
    PreferenceStore& Store() { return *store_; }
    // Reads everything back from the file through a new store object.
    PreferenceStore& Reopen() {
        // The old store is destroyed before the file is opened again; assigning directly would run
        // Open while the old one still existed.
        store_.reset();
        ScopedLogCapture log;
        store_ = SqlitePreferenceStore::Open(file_);
        EXPECT_TRUE(log.Messages().empty()) << "a valid store reopened with a log message";
        return *store_;
    }

  private:
    // Initialised in this order: the folder, the path in it, then the store on that path.
    // Destruction runs backwards, so the store is gone before the folder object.
    test::TempDirectory folder_;
    std::filesystem::path file_ = folder_ / "prefs.sqlite";
    std::unique_ptr<SqlitePreferenceStore> store_ = SqlitePreferenceStore::Open(file_);
};

template <typename Backend>
class PreferenceStoreTest : public ::testing::Test {
  protected:
    // Runs check on the store as written and again on the store reopened from its file.
    template <typename Check>
    void ExpectLiveAndReopened(Check check) {
        {
            // The inner scope ends this trace before the next one starts, so a failure is labelled
            // live or reopened, not both.
            SCOPED_TRACE("live");
            check(backend_.Store());
        }
        SCOPED_TRACE("reopened");
        check(backend_.Reopen());
    }

    // Tests must write this->backend_, because a plain name is not looked up in a base class that
    // depends on the template parameter.
    Backend backend_;
};

using Backends = ::testing::Types<MemoryBackend, SqliteBackend>;
TYPED_TEST_SUITE(PreferenceStoreTest, Backends);

struct StoredValue {
    std::string key;
    PreferenceValue value;
};

// Covers numeric limits, SQL metacharacters, an empty key, non-ASCII text and a long string. Keys
// must stay unique: tests write the whole table before reading, so a repeated key would keep only
// its last value.
const std::vector<StoredValue>& OddKeysAndValues() {
    static const std::vector<StoredValue> values = {
        {"Int", 42},
        {"IntMin", std::numeric_limits<std::int32_t>::min()},
        {"IntMax", std::numeric_limits<std::int32_t>::max()},
        {"", -1},
        {"Float", 0.1f},
        {"NegativeZero", -0.0f},
        {"Integral float", 3.0f},
        {"Infinity", -std::numeric_limits<float>::infinity()},
        {"Denormal", std::numeric_limits<float>::denorm_min()},
        {"FloatMax", std::numeric_limits<float>::max()},
        {"NaN", std::numeric_limits<float>::quiet_NaN()},
        {"Text", std::string("Player")},
        {"EmptyText", std::string()},
        {"it's \"quoted\"", std::string("O'Brien said \"hi\"")},
        {"semi;colon", std::string("a;b;;")},
        {"'); DROP TABLE prefs; --", std::string("'); DELETE FROM prefs; --")},
        {"?1 :name @x $y", std::string("%_*")},
        {"ключ ✓ 🧊", std::string("日本語 ❄️ é, Ω")},
        {"Whitespace", std::string(" line\nbreak\ttab\r ")},
        {"Long", std::string(100000, 'x')},
        {"A{-}B", std::string("Spin{-}Jump{-}")},
    };
    return values;
}

TYPED_TEST(PreferenceStoreTest, EachValueReadsBackExactlyInItsKindAndAsDefaultInTheOthers) {
    for (const auto& [key, value] : OddKeysAndValues()) {
        // Everything is written before anything is read, so a key that overwrote another would
        // show.
        SetValue(this->backend_.Store(), key, value);
    }
    this->ExpectLiveAndReopened([](const PreferenceStore& store) {
        for (const auto& [key, value] : OddKeysAndValues()) {
            ExpectReads(store, key, value);
        }
    });
}

TYPED_TEST(PreferenceStoreTest, AbsentKeyReadsAsTheGivenDefault) {
    this->ExpectLiveAndReopened([](const PreferenceStore& store) {
        EXPECT_FALSE(store.HasKey("Missing"));
        EXPECT_EQ(store.GetInt("Missing"), 0);
        EXPECT_EQ(store.GetInt("Missing", 7), 7);
        EXPECT_EQ(store.GetFloat("Missing"), 0.0f);
        EXPECT_EQ(store.GetFloat("Missing", 2.5f), 2.5f);
        EXPECT_EQ(store.GetString("Missing"), "");
        EXPECT_EQ(store.GetString("Missing", "fallback"), "fallback");
    });
}

TYPED_TEST(PreferenceStoreTest, SettingAKeyWithAnotherKindReplacesIt) {
    // Neighbours differ in kind, so each write after the first replaces a value of another kind:
    // int, string, float, then int again.
    const std::vector<PreferenceValue> sequence = {5, std::string("five"), 5.5f, 6};
    for (const auto& value : sequence) {
        // Store() is fetched anew each round, since the previous check replaced the SQLite store
        // object.
        SetValue(this->backend_.Store(), "Key", value);
        this->ExpectLiveAndReopened(
            [&](const PreferenceStore& store) { ExpectReads(store, "Key", value); });
    }
}

TYPED_TEST(PreferenceStoreTest, DeleteKeyRemovesOnlyThatKey) {
    auto& store = this->backend_.Store();
    store.SetInt("A", 1);
    store.SetFloat("B", 2.0f);
    store.SetString("C", "3");
    store.DeleteKey("B");
    // Deleting a key that was never set must neither throw nor disturb the others.
    store.DeleteKey("NeverSet");
    this->ExpectLiveAndReopened([](const PreferenceStore& reopened) {
        ExpectReads(reopened, "A", 1);
        EXPECT_FALSE(reopened.HasKey("B"));
        EXPECT_EQ(reopened.GetFloat("B", -1.0f), -1.0f);
        ExpectReads(reopened, "C", std::string("3"));
    });
}

TYPED_TEST(PreferenceStoreTest, DeleteAllEmptiesTheStoreWhichStaysWritable) {
    auto& store = this->backend_.Store();
    for (const auto& [key, value] : OddKeysAndValues()) {
        SetValue(store, key, value);
    }
    store.DeleteAll();
    this->ExpectLiveAndReopened([](const PreferenceStore& reopened) {
        for (const auto& entry : OddKeysAndValues()) {
            EXPECT_FALSE(reopened.HasKey(entry.key)) << entry.key;
        }
    });
    // The reference taken at the top is no longer usable here: the SQLite backend destroyed that
    // object when it reopened.
    this->backend_.Store().SetInt("After", 3);
    this->ExpectLiveAndReopened(
        [](const PreferenceStore& reopened) { ExpectReads(reopened, "After", 3); });
}

}  // namespace
}  // namespace engine
