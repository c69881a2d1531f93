#pragma once
// The label on the office: the factory's unpaid coin and its income per second.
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
