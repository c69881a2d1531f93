// Moving interface elements clear of the notch on older Android systems.
#include <gtest/gtest.h>

#include "Fixtures.h"
#include "ui/SafeAdapt.h"

namespace {

// Checks which elements SafeAdapt shifts and by how much, on devices the test makes up. Device()
// installs the lambdas that report the system description, the screen size and the element's
// position; it has to run before Place(), because adding the component already reads them and
// moves the element. The lambdas capture the fixture, so the platform is reset on destruction too
// and none of them outlives it.
class SafeAdaptTest : public GameTest {
protected:
    SafeAdaptTest() { SafeAdapt::ResetPlatformForTests(); }
    ~SafeAdaptTest() override { SafeAdapt::ResetPlatformForTests(); }

    // An element with a layout rectangle at y = 100 on the given device.
    void Device(float w, float h, std::string os) {
        auto& p = SafeAdapt::Platform();
        p.osDescription = [this, os] {
            ++descriptionReads;
            return os;
        };
        p.screenWidth = [w] { return w; };
        p.screenHeight = [h] { return h; };
        // Null stands for an element without a rectangle. Other elements get the address of the
        // one shared anchoredY, so a shift shows up directly in the fixture.
        p.anchoredPositionY = [this](engine::SceneObject& e) -> float* {
            return e.Name() == "NoRect" ? nullptr : &anchoredY;
        };
    }
    SafeAdapt* Place(const std::string& name = "TopBar", float move = -88) {
        return engine::Scene::Current().CreateRoot(name)->AddComponent<SafeAdapt>(move);
    }
    float anchoredY = 100;
    int descriptionReads = 0;
};

// With the default move of -88 a shifted element ends at 100 - 88 = 12. Width over height decides
// the shape: 1080/2160 = 0.5 still counts as tall, 1080/1920 = 0.5625 does not, and 1536/2048 =
// 0.75 is an Ipad.
TEST_F(SafeAdaptTest, OnlyTallScreensBelowApiLevel28AreMoved) {
    struct Case {
        float w, h;
        const char* os;
        SafeAdapt::Device device;
        float y;
    };
    for (const Case& c : std::vector<Case>{
             {1080, 2340, "Android OS 8.1.0 / API-27 (OPM1.171019.011)", SafeAdapt::Device::PhoneX, 12},
             {1080, 2160, "Android OS 7.0 / API-24 (NRD90M)", SafeAdapt::Device::PhoneX, 12},  // exactly 0.5
             {1080, 2340, "Android OS 9 / API-28 (PPR1.180610.011)", SafeAdapt::Device::Phone, 100},
             {1080, 1920, "Android OS 8.1.0 / API-27 (OPM1)", SafeAdapt::Device::Phone, 100},
             {1536, 2048, "Android OS 8.1.0 / API-27 (OPM1)", SafeAdapt::Device::Ipad, 100},
             {1080, 2340, "Linux", SafeAdapt::Device::Phone, 100},  // the desktop: no API level
         }) {
        // Without this the second case would start from 12 and end at -76.
        anchoredY = 100;
        Device(c.w, c.h, c.os);
        SafeAdapt* a = Place();
        EXPECT_EQ(a->GetDevice(), c.device) << c.os << " " << c.w << "x" << c.h;
        EXPECT_EQ(anchoredY, c.y) << c.os << " " << c.w << "x" << c.h;
    }
}

TEST_F(SafeAdaptTest, TheShiftIsPerElementAndAnElementWithoutRectangleIsLeftAlone) {
    Device(1080, 2340, "Android OS 8.1.0 / API-27 (OPM1)");
    Place("BottomBar", 120);
    EXPECT_EQ(anchoredY, 220);
    engine::LogCapture log;
    // A shift by the default -88 would have left 132 here.
    Place("NoRect");
    EXPECT_TRUE(log.Contains("RectTransfrom is null!"));
    EXPECT_EQ(anchoredY, 220);
}

TEST_F(SafeAdaptTest, TheApiLevelIsReadOnceFromTheThreeCharactersAfterTheFirstDash) {
    struct Case {
        const char* os;
        int level;
    };
    // Spaces around the digits are accepted, so "27 " and " 19" give a level, while "13-" does
    // not. The text before the dash plays no part.
    for (const Case& c : std::vector<Case>{{"Android OS 9 / API-28 (PPR1)", 28},
                                           {"Android OS 4.4 / API- 19", 19},
                                           {"API-7  (x)", 7},
                                           {"Linux 5.15.0-105-generic", 105},
                                           {"Linux 6.1.0-13-amd64", SafeAdapt::UNKNOWN_API_LEVEL},
                                           {"API-27", SafeAdapt::UNKNOWN_API_LEVEL},  // only two characters
                                           {"Linux", SafeAdapt::UNKNOWN_API_LEVEL},
                                           {"", SafeAdapt::UNKNOWN_API_LEVEL}})
        EXPECT_EQ(SafeAdapt::ApiLevelOf(c.os), c.level) << c.os;

    Device(1080, 2340, "Android OS 8.1.0 / API-27 (OPM1)");
    SafeAdapt* a = Place();
    EXPECT_EQ(a->AndroidSDKVersion(), 27);
    EXPECT_EQ(a->AndroidSDKVersion(), 27);
    // Placing the element and both queries above share a single read.
    EXPECT_EQ(descriptionReads, 1);
}

TEST_F(SafeAdaptTest, TheDesktopDescriptionCarriesNoApiLevel) {
    EXPECT_EQ(SafeAdapt::ApiLevelOf(SafeAdapt::Platform().osDescription()), SafeAdapt::UNKNOWN_API_LEVEL);
}

}  // namespace
