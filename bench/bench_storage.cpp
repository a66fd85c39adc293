/*
 * Measures two costs of the preference stores: overwriting integers, in SQLite and in memory, and
 * opening a SQLite file that already holds values. Both write benchmarks run the same loop through
 * the PreferenceStore interface, so their difference comes from the store. The SQLite ones work in
 * a scratch folder of their own, which has to outlive the store opened inside it.
 */
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <unistd.h>

#include "engine/storage/MemoryPreferenceStore.h"
#include "engine/storage/SqlitePreferenceStore.h"

namespace {

namespace fs = std::filesystem;

// A fresh folder under the system temp folder, removed at the end.
class ScratchFolder {
  public:
    ScratchFolder() {
        std::random_device random;
        do {
            // create_directory returns false when the folder already exists, so a name clash draws
            // another number instead of sharing a folder with leftovers.
            path_ =
                fs::temp_directory_path() / ("frostline-bench-storage-" + std::to_string(getpid()) +
                                             "-" + std::to_string(random()));
        } while (!fs::create_directory(path_));
    }
    ~ScratchFolder() {
        std::error_code ignored;
        // The error_code overload reports failure without throwing, since an exception leaving a
        // destructor would end the program.
        fs::remove_all(path_, ignored);
    }
    fs::path File() const { return path_ / "prefs.sqlite"; }

  private:
    fs::path path_;
};

std::vector<std::string> Keys(int count) {
    std::vector<std::string> keys;
    for (int index = 0; index < count; ++index) {
        keys.push_back("Key" + std::to_string(index));
    }
    return keys;
}

// Overwrites a small set of keys, as the game does with its counters.
void SetIntOver(benchmark::State& state, engine::PreferenceStore& store) {
    const auto keys = Keys(64);
    std::int32_t value = 0;
    for (auto _ : state) {
        // Write 64 returns to Key0 with the value 64, so an overwrite always changes what the key
        // held.
        store.SetInt(keys[value % keys.size()], value);
        ++value;
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_SetInt_Sqlite(benchmark::State& state) {
    ScratchFolder folder;
    SetIntOver(state, *engine::SqlitePreferenceStore::Open(folder.File()));
}
// Real time: a write mostly waits for the log's fsync.
BENCHMARK(BM_SetInt_Sqlite)->UseRealTime();

void BM_SetInt_Memory(benchmark::State& state) {
    engine::MemoryPreferenceStore store;
    SetIntOver(state, store);
}
BENCHMARK(BM_SetInt_Memory);

void BM_Open_Sqlite(benchmark::State& state) {
    ScratchFolder folder;
    {
        // The inner block releases this store before timing starts, so the loop opens a finished
        // file with no other store of this benchmark on it.
        const auto store = engine::SqlitePreferenceStore::Open(folder.File());
        const auto keys = Keys(static_cast<int>(state.range(0)));
        for (std::size_t index = 0; index < keys.size(); ++index) {
            const auto value = static_cast<std::int32_t>(index);
            // Mixes the three value types evenly: index 3 stores the integer 3, index 4 the float
            // 2.0 and index 5 the string "Value Key5".
            switch (index % 3) {
                case 0:
                    store->SetInt(keys[index], value);
                    break;
                case 1:
                    store->SetFloat(keys[index], static_cast<float>(value) * 0.5f);
                    break;
                default:
                    store->SetString(keys[index], "Value " + keys[index]);
            }
        }
    }
    for (auto _ : state) {
        auto store = engine::SqlitePreferenceStore::Open(folder.File());
        benchmark::DoNotOptimize(store.get());
        // Closing the store is kept out of the measured time; only the opening counts.
        state.PauseTiming();
        store.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Open_Sqlite)->Arg(10'000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
