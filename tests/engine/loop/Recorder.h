#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace engine::testing {

// A component that writes each life-cycle call it receives, prefixed by its label, to a shared
// journal, so tests can assert on the exact order of engine callbacks.
class Recorder : public Component {
  public:
    Recorder(std::vector<std::string>& journal, std::string label)
        : journal_(journal), label_(std::move(label)) {}

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnTriggerEnter(Collider*) override { Note("OnTriggerEnter"); }

    void Note(const std::string& what) { journal_.push_back(label_ + "." + what); }

  private:
    std::vector<std::string>& journal_;
    std::string label_;
};

}  // namespace engine::testing
