// The entry points of libFuzzer.
#include "soak/fuzz/mutations.h"
#include "soak/fuzz/targets.h"

#include <algorithm>

using namespace Kavren;

extern "C" std::size_t LLVMFuzzerMutate(char* data, std::size_t size, std::size_t capacity);

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    ChosenFuzzTarget().Feed({data, size});
    return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(char* data, std::size_t size, std::size_t capacity,
                                               unsigned seed) {
    // Seeding from libFuzzer's own seed makes a mutation repeatable.
    Random random(seed);
    // In 19 of 20 calls the JSON mutator is tried; the rest, and any input that is no JSON object,
    // get libFuzzer's byte mutations.
    if (ChosenFuzzTarget().TakesJson && random.Range(0, 20) > 0) {
        const std::optional<std::string> text = MutateJson({data, size}, random);
        // A longer text is dropped, since cutting it would break the JSON.
        if (text && text->size() <= capacity)
            return text->copy(data, capacity);
    }
    return LLVMFuzzerMutate(data, size, capacity);
}
