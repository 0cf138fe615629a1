// Cost of taking in a large JSON object: a remote document or a stored record may hold any number of members, and
// the time must grow with the text, not with its square. Also the stored collection map read into its record.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/json/json_record.hpp"

namespace {

struct Collection {
  tw::OrderedMap<bool> fish;
};

}  // namespace

template <>
struct tw::JsonFields<Collection> {
  static void Describe(JsonRecord<Collection>& r) { r.Field("fish", &Collection::fish); }
};

namespace {

// {"0":"v","1":"v",...}: the members of a remote document of many keys.
std::string Members(int64_t count, const char* value) {
  std::string text = "{";
  for (int64_t i = 0; i < count; ++i) text += (i ? ",\"" : "\"") + std::to_string(i) + "\":" + value;
  return text + "}";
}

void BM_ParseObjectMembers(benchmark::State& state) {
  const std::string text = Members(state.range(0), "\"v\"");
  tw::Json check;
  if (!tw::ParseJsonText(text, check).Ok()) state.SkipWithError("the document does not parse");
  for (auto _ : state) {
    tw::Json document;
    benchmark::DoNotOptimize(tw::ParseJsonText(text, document));
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ParseObjectMembers)->Arg(40000)->Arg(300000)->Unit(benchmark::kMillisecond);

void BM_ReadCollectionRecord(benchmark::State& state) {
  const std::string text = "{\"fish\":" + Members(state.range(0), "true") + "}";
  Collection check;
  if (!tw::FromJson(text, check).Ok()) state.SkipWithError("the record does not read");
  for (auto _ : state) {
    Collection record;
    benchmark::DoNotOptimize(tw::FromJson(text, record));
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ReadCollectionRecord)->Arg(40000)->Arg(300000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
