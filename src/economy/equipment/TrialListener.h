#pragma once

namespace game {

enum class EquipType;

/// Hears how an equipment trial goes (`UIBaseManager::CheckTryTimeExpired`).
class TrialListener {
public:
    virtual void TryEquipExpiredCallback(EquipType type) = 0;
    virtual void TryEquipRefreshCallback(EquipType type) = 0;

protected:
    ~TrialListener() = default;
};

}  // namespace game
