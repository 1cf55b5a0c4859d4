#include "driver/Archer.h"

#include "driver/Bot.h"
#include "economy/equipment/EquipDataManager.h"
#include "foundation/GameConfig.h"
#include "shooting/Ballistics.h"
#include "shooting/EnvironmentManager.h"
#include "shooting/GameControl.h"

namespace test {

using namespace game;

namespace {

constexpr Archer kArchers[] = {
    {"perfect"},
    {"good", 4.5f, 0.12f, 0.05f, 0.5f},
    {"fair", 8, 0.25f, 0.09f, 1.2f},
    {"poor", 13, 0.45f, 0.15f, 2},
    // No person, but a sure loss: the arrows fly well wide of every target.
    {"wild", 600, 0, 0, 0.5f},
};

float Normal(float deviation) {
    const float radius = std::sqrt(-2 * std::log(Random::Float(1e-6f, 1)));
    return deviation * radius * std::cos(glm::radians(Random::Float(0, 360)));
}

/// What one design unit of the aiming view covers on the target.
float MetresPerUnit(float distance) {
    const EquipData& sight = EquipDataManager::GetCurEquipData(EquipType::sight);
    const float view =
        GameConfig::aimViewOfShootCamare - EquipDataManager::GetEquipPropData(sight, PropType::zoomin);
    return 2 * distance * std::tan(glm::radians(view / 2)) / GameConfig::designResolution.y;
}

/// Takes the archer's time over a drawn bow, and gives how far off the arrow will be.
Vec2 Misjudge(const Archer& archer, Driver& driver) {
    driver.Wait(archer.dawdle);
    const Ref<GameControl> game = CurrentGame();
    if (!game) return {};
    const Vec3 before = game->bridle->Position();
    driver.Frame();
    if (!game) return {};

    const Vec2 velocity = (game->bridle->Position() - before) / driver.frameTime;
    const float distance = game->GetBridleDesignDistance();
    const Vec2 drift = game->environmentManager->OffsetOver(Ballistics::WindDistance(distance));
    Vec2 error = Vec2{Normal(archer.aimError), Normal(archer.aimError)} * MetresPerUnit(distance);
    error += drift * Normal(archer.windError);
    return error + velocity * Normal(archer.timingError);
}

}  // namespace

const Archer& Archer::Named(std::string_view name) {
    const auto archer = std::ranges::find(kArchers, name, &Archer::name);
    if (archer == std::end(kArchers)) throw DriverError(fmt::format("no archer {}", name));
    return *archer;
}

void Archer::Finish(Driver& driver) const {
    if (IsPerfect()) return Bot(driver).Finish();
    Bot(driver).Finish([&] { return Misjudge(*this, driver); });
}

}  // namespace test
