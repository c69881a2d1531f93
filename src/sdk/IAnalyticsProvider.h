#pragma once
// The shape of an analytics provider of the bundle. The analytics manager talks to the
// service directly today; a second provider would come in through this.
namespace VantoGames {

class IAnalyticsProvider {
public:
    virtual ~IAnalyticsProvider() = default;
    virtual void Initialize(bool consent) = 0;
};

}  // namespace VantoGames
