#pragma once
// Exactly one live component of a kind, kept across scene changes:
//
//   void AudioController::Awake() {
//     if (!gk::KeepSingleInstance(this, Instance)) return;  // a later copy: its object is destroyed
//     ...
//   }
//
// The first copy becomes `instance` and its object is kept across scenes; a later copy destroys its
// own object and answers false. `instance` reads as empty once the kept copy is destroyed (an engine
// reset), so the next copy created is kept again.
#include "platform/core/Object.h"

namespace gk {

template <class T>
bool KeepSingleInstance(T* self, Ref<T>& instance) {
  if (T* first = instance.Get(); first != nullptr && first != self) {
    Destroy(self->gameObject());
    return false;
  }
  instance = self;
  DontDestroyOnLoad(self->gameObject());
  return true;
}

}  // namespace gk
