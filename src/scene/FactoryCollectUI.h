#pragma once
// The label on the office: the factory's unpaid coin and what it earns per second with
// every running boost. The scene manager refreshes the income whenever a floor, a bonus
// or a boost changes it.
namespace engine {
class SceneObject;
class Text;
}  // namespace engine
class FactoryView;

class FactoryCollectUI {
public:
    explicit FactoryCollectUI(engine::SceneObject* go);

    engine::SceneObject* ItemGO = nullptr;
    ::FactoryView* FactoryView = nullptr;
    engine::Text* txtCurCoin = nullptr;
    engine::Text* txtEarn = nullptr;

    void SetData(::FactoryView* view);
    void RefreshCoin();
    void RefreshIncome();
    void ClearData();
};
