#pragma once

#include "engine/core/component.h"

namespace veyla {

/// Keeps its object for the whole run. Only the managers' object carries it: any second one is destroyed.
class DontDestroy : public Singleton<DontDestroy> {
    void OnCreate() override { GetObject().KeepAcrossScenes(); }
};

} // namespace veyla
