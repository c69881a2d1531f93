/*
 * Ties each kind's name to a function that builds the object from its template fields. A field the
 * template leaves out takes the default given beside its name.
 */
#include "scene/SceneComponents.h"

#include "engine/templates/ComponentRegistry.h"
#include "scene/AnimText.h"
#include "scene/CustomerBehaviour.h"
#include "scene/FxEarnProxy.h"
#include "scene/RotateProxy.h"

void RegisterSceneComponents() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register("FxEarnProxy", [](engine::TemplateReader& r) {
        return std::make_unique<FxEarnProxy>(r.String("txtEarn", "txtEarn"));
    });
    ComponentRegistry::Register("AnimText", [](engine::TemplateReader& r) {
        auto c = std::make_unique<AnimText>();
        c->headStr = r.String("headStr", "");
        // The fallback is the new component's own value, so that default is kept in one place, the
        // class.
        c->animTime = r.Float("animTime", c->animTime);
        return c;
    });
    ComponentRegistry::Register("RotateProxy", [](engine::TemplateReader& r) {
        auto c = std::make_unique<RotateProxy>();
        c->speed = r.Vector3("speed", {});
        return c;
    });
    engine::RegisterStateBehaviour("CustomerBehaviour", [](engine::TemplateReader& r) {
        auto b = std::make_unique<CustomerBehaviour>();
        b->m_name = r.String("m_name", "act");
        if (r.Has("m_actId")) {
            // A given list replaces the default instead of adding to it, and its numbers are cut
            // to integers, 2.9 to 2.
            b->m_actId.clear();
            for (float v : r.Floats("m_actId")) b->m_actId.push_back(static_cast<int>(v));
        }
        return b;
    });
}
