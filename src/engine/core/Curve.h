#pragma once

#include <vector>

namespace engine {

/// A value over time, through keys. Between keys it is smooth and never overshoots them.
class Curve {
public:
    struct Key {
        float time, value;
    };
    enum class Wrap { clamp, repeat };
    enum class Join { smooth, linear };

    Curve() = default;
    /// The keys' times must rise.
    explicit Curve(std::vector<Key> keys, Wrap wrap = Wrap::clamp, Join join = Join::smooth);

    /// 0 for a curve without keys.
    float Evaluate(float time) const;
    bool IsEmpty() const { return keys_.empty(); }

private:
    float SlopeAt(size_t index) const;

    std::vector<Key> keys_;
    Wrap wrap_ = Wrap::clamp;
    Join join_ = Join::smooth;
};

}  // namespace engine
