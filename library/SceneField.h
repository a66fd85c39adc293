#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace engine {
template <class T>
class TypeDescription;
}

namespace VarnLibrary {

// A scene chosen by name in content, for the components that load one.
class SceneField {
  public:
    static void Describe(engine::TypeDescription<SceneField>& type);

    SceneField() = default;
    explicit SceneField(std::string sceneName) : m_sceneName(std::move(sceneName)) {}

    // Empty when no scene is chosen.
    const std::string& SceneName() const { return m_sceneName; }
    operator const std::string&() const { return m_sceneName; }

    friend bool operator==(const SceneField& a, const SceneField& b) {
        return a.m_sceneName == b.m_sceneName;
    }

  private:
    std::string m_sceneName;
};

}  // namespace VarnLibrary

template <>
struct std::hash<VarnLibrary::SceneField> {
    std::size_t operator()(const VarnLibrary::SceneField& field) const noexcept {
        return std::hash<std::string>{}(field.SceneName());
    }
};
