#pragma once

#include <memory>
#include <string>

namespace engine {

// The outcome of loading an asset: the asset, or the reason it could not be loaded, which names
// the file and the place in it.
template <class T>
struct LoadResult {
    std::shared_ptr<T> asset;
    std::string error;

    explicit operator bool() const { return asset != nullptr; }
};

}  // namespace engine
