/*
 * Builds a small factory scene in a temporary folder and drives it frame by frame for the scene
 * tests. The constructor resets the engine state that tests share, points resources at the overlay
 * folder, writes the templates as JSON and creates the camera. A test then writes its save values,
 * calls StartScene to bring up the economy and the view managers, and moves time on with Step or
 * Run. Object names and nesting in the templates must match the paths the views and the tests look
 * up, since a renamed child is simply not found.
 */
#pragma once
// The factory scene over the small hand-made design: minimal scene templates with every
// child the views look for (written into an overlay folder, so the shipped art is not
// involved), a main camera, and frames that run the simulation and the views in the
// main loop's order.
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "core/LocalAssetMgr.h"
#include "economy/EconomyFixture.h"
#include "features/FeatureBonuses.h"
#include "engine/animation/Tween.h"
#include "engine/controls/EventSystem.h"
#include "engine/controls/Input.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Screen.h"
#include "scene/CameraViewMgr.h"
#include "scene/FactoryView.h"
#include "scene/FactoryViewMgr.h"
#include "scene/FloorView.h"
#include "scene/ProductView.h"
#include "scene/SceneComponents.h"

class SceneTest : public EconomyTest {
protected:
    using json = nlohmann::json;

    SceneTest() {
        engine::Input::Reset();
        engine::EventSystem::Current().Reset();
        engine::Tweens().KillAll();
        engine::Screen::SetSize(1080, 1920);
        // The overlay has to be in place, the component types registered and the templates written
        // before the first prefab is loaded below.
        engine::Resources::SetOverlay(overlay.Path());
        WindowMgr::Instance();
        RegisterSceneComponents();
        WriteTemplates();
        camera = LocalAssetMgr::Instance().Load_Prefab("MainCamera")->Instantiate(nullptr);
    }
    ~SceneTest() override {
        // Tweens and input are global and outlive the test. A tween left running would go on into
        // the next test and act on objects of this scene.
        engine::Tweens().KillAll();
        engine::Input::Reset();
    }

    static json Obj(const std::string& name, json children = json::array(), json pos = {0, 0, 0}) {
        // An argument written as {} arrives as a JSON null, not as an empty list. Turning it into
        // an array lets callers skip the children and still pass a position.
        if (children.is_null()) children = json::array();
        return {{"name", name}, {"position", pos}, {"children", children}};
    }
    static json Text(const std::string& name) {
        // The extra braces matter: the inner pair makes one object with a type, the outer pair
        // makes the list of components around it.
        return {{"name", name}, {"components", {{{"type", "Text"}}}}};
    }
    static json Btn(const std::string& name, json children = json::array()) {
        return {{"name", name},
                {"rect", {{"size", {100, 60}}}},
                {"components", {{{"type", "Image"}}, {{"type", "Button"}}}},
                {"children", children}};
    }
    // At scale 0.01 the 400 x 200 rect covers 4 x 2 scene units, and positions of children inside
    // it count in hundredths of a unit.
    static json Canvas(const std::string& name, json children, json pos = {0, 0, 0}) {
        return {{"name", name}, {"position", pos}, {"scale", {0.01, 0.01, 0.01}},
                {"rect", {{"size", {400, 200}}}},
                {"components", {{{"type", "Canvas"}, {"renderMode", "WorldSpace"}}}},
                {"children", children}};
    }
    // Both ends are included: Named("lv", 0, 9) gives ten objects, lv0 to lv9. If from is greater
    // than to, the list is empty.
    static json Named(const std::string& prefix, int from, int to) {
        json list = json::array();
        for (int i = from; i <= to; ++i) list.push_back(Obj(prefix + std::to_string(i)));
        return list;
    }

    void Write(const std::string& path, const json& t) {
        std::filesystem::path file = overlay.Path() / (path + ".json");
        // Opening a file for writing does not create its folders, so they are made first. The
        // stream is a temporary and closes at the end of its statement, so the file is complete
        // when Write returns.
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << t.dump(1);
    }

    void WriteTemplates() {
        json pending = Obj("BuildingPermitPending", {Text("TextTime"), Btn("btnDiamond", {Text("Text")}), Btn("btnSkip")});
        json factory = Obj("Factory_1_1", {
            Obj("Floors"),
            Obj("Office", {Obj("money", Named("money", 1, 6), {-2, 0.3, -0.4}),
                           {{"name", "FX_money"}, {"components", {{{"type", "ParticleEffect"}}}}},
                           Obj("prop", {Obj("StartPoint", {}, {5, 0, -1.2}), Obj("EndPoint", {}, {-5, 0, -1.2})}),
                           Canvas("collectUI", {Obj("Canvas", {Text("txtCurCoin"), Text("txtEarn")})})}),
            Canvas("FactoryUI", {Obj("Lock", {Btn("btnUpgrade", {Text("Text")})}),
                                 Obj("TimeLock", {Obj("BuildingPermit", {Btn("btnUpgrade", {Text("Text")})}), pending})}),
        });
        Write("Prefab/Factory/Factory_1_1", factory);

        json stars = json::array();
        // Five slots, each with an "on" child, match the five stars a label can reach at level 25.
        for (int i = 0; i < 5; ++i) stars.push_back(Obj("slot" + std::to_string(i), {Obj("on")}));
        json label = Canvas("productLineUI", {
            {{"name", "level"}, {"components", {{{"type", "Text"}}}},
             {"children", {{{"name", "IconMedal"}, {"components", {{{"type", "Image"}}}}}}}},
            {{"name", "fillBg"}, {"components", {{{"type", "Image"}}}},
             {"children", {{{"name", "fill"}, {"components", {{{"type", "Image"}, {"imageType", "Filled"}}}}}}}},
            Obj("stars", stars), Btn("btnUpgrade", {Text("Text")}), Text("TextEfficiency"), Btn("btnReset")}, {-2, 1.8, -0.9});
        json door = Named("lv", 0, 9);
        // The number plate is added to the same list as the door variants, which gives the path
        // floor/door/NumberBG/Num that the tests read.
        door.push_back(Canvas("NumberBG", {Text("Num")}));
        // Both floor kinds get the same content and differ in name alone, so what a test finds on
        // one is there on the other.
        for (const char* kind : {"Toilet", "Cow"}) {
            json floor = Obj(std::string("Floor_") + kind, {
                Obj("StartPoint", {}, {-5.2, 0, -0.7}), Obj("WaitPoint", {}, {1, 0, -0.7}),
                Obj("ToToiletPoint", {}, {2, 0, -0.7}), Obj("ToiletPoint", {}, {2.6, 0, 0.3}),
                Obj("ExitToiletPoint", {}, {2.6, 0, -0.7}), Obj("LeavePoint", {}, {4.6, 0, -0.7}),
                Obj("Customers"), {{"name", "coinCount"}, {"active", false}, {"position", {2.6, 2.2, -0.7}}},
                {{"name", "cash"}, {"components", {{{"type", "ParticleEffect"}}}}},
                Obj("floor_lock"),
                Obj("floor", {Obj("door", door),
                              Obj("prop", Named("lv", 0, 9))}),
                Obj("toilet", Named("toilet", 1, 10)), label, Obj("Base")});
            Write(std::string("Prefab/Floor/Floor_") + kind, floor);
        }
        // A figure starts in "hold". Of the states, "poop1" has no loop flag, and "m_walk" gets no
        // transition in the loop below, so no trigger leads to it.
        json controller = {{"type", "Animator"}, {"entry", "hold"},
                           {"states", {{{"name", "walk"}, {"loop", true}}, {{"name", "m_walk"}, {"loop", true}},
                                       {{"name", "hold"}, {"loop", true}}, {{"name", "poop"}, {"loop", true}},
                                       {{"name", "poop1"}}, {{"name", "wash"}, {"loop", true}}}},
                           {"transitions", json::array()}};
        for (const char* t : {"walk", "hold", "poop", "poop1", "wash"})
            controller["transitions"].push_back({{"from", "any"}, {"to", t}, {"trigger", t}});
        for (const char* who : {"man", "woman"}) {
            json heads = Obj("HEAD_CONTAINER", {Obj("head1"), Obj("head2"), Obj("head3")});
            json customer = {
                {"name", who},
                {"components", {controller}},
                {"children",
                 {Obj("Bip001", {Obj("Bip001 Pelvis", {Obj("Bip001 Spine", {Obj("Bip001 Neck", {Obj("Bip001 Head", {heads})})})})}),
                  Canvas("PercentRoot", {{{"name", "percent"}, {"components", {{{"type", "Image"}, {"imageType", "Filled"}}}}}}),
                  Obj("emoji", {{{"name", "poop1"}, {"components", {{{"type", "ParticleEffect"}}}}},
                                {{"name", "wait1"}, {"components", {{{"type", "ParticleEffect"}}}}}})}}};
            Write(std::string("Prefab/Product/") + who, customer);
        }
        Write("Prefab/money", Obj("money"));
        Write("Prefab/floor_Top", Obj("floor_Top"));
        Write("Prefab/Portal/Portal", Obj("Portal"));
        // The component's txtEarn entry names the child text it writes to, so the two names must
        // stay equal. The template's name also decides the pool key "coinCount(Clone)" that a test
        // looks up.
        Write("Prefab/Particle/coinCount",
              {{"name", "coinCount"}, {"components", {{{"type", "FxEarnProxy"}, {"txtEarn", "txtEarn"}}}},
               {"children", {Text("txtEarn")}}});
    }

    // The economy with the game's bonuses, as start-up hands them in.
    void Start() { EconomyTest::Start(FeatureBonuses::Game()); }
    // Start the game's managers and the scene as start-up does.
    void StartScene() {
        // The economy comes first because the views are built from its models. Save values a test
        // wants to start from must be written before this point.
        Start();
        FactoryViewMgr::Instance().Init();
        CameraViewMgr::Instance().Init();
    }
    // One frame of the main loop.
    void Step(float dt = 1.f / 30) {
        // The host sets the frame time first, and the model then takes its step from it. The views
        // follow the model so that they show its changes in the same frame, and the camera comes
        // last to see where they ended up.
        host.StepFrame(dt);
        fm().Update(engine::Time::DeltaTime());
        FactoryViewMgr::Instance().Update();
        CameraViewMgr::Instance().Update();
    }
    void Run(float seconds, float dt = 1.f / 30) {
        // Runs whole frames until the time is used up: 1.5 s is about 45 frames. The sum is kept
        // in float, so the count can be one off; tests should leave a margin. Zero seconds run no
        // frame.
        for (float t = 0; t < seconds; t += dt) Step(dt);
    }
    FactoryView* View() { return FactoryViewMgr::Instance().CurrentFactoryView(); }
    FloorView* FloorViewOf(int floorId) { return View() ? View()->GetFloorViewWithID(floorId) : nullptr; }

    // These members exist before the constructor body uses them. They are destroyed in reverse
    // order, so the host goes before the overlay folder.
    TempDir overlay;
    engine::Host host{engine::HostConfig{}};
    engine::SceneObject* camera = nullptr;
};
