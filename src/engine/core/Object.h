#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Box.h"
#include "engine/core/Ref.h"

namespace engine {

class Component;

/// What stays as it is when an object gets a new parent.
enum class Keep { world, local };

/// A named place in the scene's tree, with children and components. The world owns it.
class Object final : public Tracked {
public:
    /// A new, empty, shown object.
    static Ref<Object> Create(std::string name, Ref<Object> parent = {});
    /// The first active object of that name, or at that path ("a/b"), anywhere.
    static Ref<Object> FindActive(std::string_view path);
    ~Object() override;

    std::string name;
    std::string tag;
    Box box;

    // Life
    /// A copy of this subtree named "name(Clone)", with this object's local placement. Throws
    /// `std::logic_error`, and leaves nothing behind, if a component in it is not declared.
    Ref<Object> Clone(Ref<Object> parent = {}) const;
    /// Takes effect at the end of the frame in which `delay` game seconds have passed.
    void Destroy(float delay = 0);
    /// Lets a root object outlive scene changes.
    void MakePersistent() { isPersistent_ = true; }

    // Showing
    void SetActive(bool active);
    void Show() { SetActive(true); }
    void Hide() { SetActive(false); }
    /// Shown itself, whatever its ancestors are.
    bool IsActiveSelf() const { return isActiveSelf_; }
    /// Shown, and so are all its ancestors.
    bool IsActive() const { return isActive_; }
    /// Set by a scroll view on the items of its content that lie far from what it shows. Such an item keeps
    /// its place and runs on, but is not measured by its layout, nor drawn, nor touched, and neither are the
    /// objects within it.
    bool IsOutOfSight() const { return isOutOfSight_; }
    void SetOutOfSight(bool isOut) { isOutOfSight_ = isOut; }
    /// Whether it or an ancestor is out of sight.
    bool IsWithinOutOfSight() const;

    // The tree. Look-ups see hidden objects too.
    Ref<Object> Parent() const { return parent_; }
    void SetParent(Ref<Object> parent, Keep keep);
    int ChildCount() const { return static_cast<int>(children_.size()); }
    /// Absent when out of range.
    Ref<Object> Child(int index) const;
    /// A snapshot, safe to walk while the tree changes.
    std::vector<Ref<Object>> Children() const;
    /// For hot loops that leave the tree as it is.
    const std::vector<std::unique_ptr<Object>>& ChildList() const { return children_; }
    int SiblingIndex() const;
    /// Clamped, so a large index brings a UI object to the front.
    void SetSiblingIndex(int index);
    /// The child of that name, or at that path ("a/b").
    Ref<Object> Find(std::string_view path) const;
    /// As `Find`, but the path may begin at any depth; the shallowest match wins.
    Ref<Object> FindBelow(std::string_view path) const;
    /// True for `ancestor` itself too.
    bool IsWithin(const Object& ancestor) const;
    /// "root/child/name", for messages.
    std::string Path() const;

    // Components. A look-up also finds subclasses.
    template <class T>
    Ref<T> Add() {
        return static_cast<T&>(Attach(std::make_unique<T>()));
    }
    template <class T>
    Ref<T> Get() const {
        for (const auto& component : components_) {
            if (T* match = dynamic_cast<T*>(component.get())) return match;
        }
        return {};
    }
    /// The `T` of the child at `path`.
    template <class T>
    Ref<T> Find(std::string_view path) const {
        const Ref<Object> child = Find(path);
        return child ? child->Get<T>() : nullptr;
    }
    /// The `T` of this object or of its nearest ancestor that has one.
    template <class T>
    Ref<T> GetAbove() const {
        const Ref<T> own = Get<T>();
        return own || !parent_ ? own : parent_->GetAbove<T>();
    }
    /// Every `T` of this object and its descendants, in tree order.
    template <class T>
    std::vector<Ref<T>> GetAll() const {
        std::vector<Ref<T>> all;
        Collect(all);
        return all;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    // Placement. In the UI the world is the screen, in pixels from the bottom left.
    /// From the parent's pivot to this object's.
    Vec3 LocalPosition() const;
    void SetLocalPosition(Vec3 position);
    void SetLocalX(float x);
    void SetLocalY(float y);
    void SetLocalZ(float z);
    Quat LocalRotation() const { return rotation_; }
    void SetLocalRotation(Quat rotation);
    Vec3 LocalEuler() const { return ToEuler(rotation_); }
    void SetLocalEuler(Vec3 degrees) { rotation_ = Euler(degrees); }
    Vec3 LocalScale() const { return scale_; }
    void SetLocalScale(Vec3 scale) { scale_ = scale; }
    void SetLocalScale(float scale) { scale_ = Vec3(scale); }

    Vec3 Position() const;
    void SetPosition(Vec3 position);
    Quat Rotation() const;
    void SetRotation(Quat rotation);
    Vec3 EulerAngles() const { return ToEuler(Rotation()); }
    void SetEulerAngles(Vec3 degrees) { SetRotation(Euler(degrees)); }
    Vec3 WorldScale() const;
    Vec3 Forward() const { return Rotation() * kForward; }
    Vec3 Up() const { return Rotation() * kUp; }
    Vec3 Right() const { return Rotation() * kRight; }

    void LookAt(Vec3 point) { SetRotation(LookRotation(point - Position())); }
    /// Turns in place about an axis of the world.
    void Turn(Vec3 worldAxis, float degrees) { SetRotation(AngleAxis(degrees, worldAxis) * Rotation()); }
    /// Turns in place about the object's own axes.
    void TurnLocal(Vec3 degrees) { SetLocalRotation(rotation_ * Euler(degrees)); }
    void TurnAround(Vec3 point, Vec3 worldAxis, float degrees);

    Mat4 LocalMatrix() const;
    Mat4 WorldMatrix() const;
    Vec3 ToWorld(Vec3 localPoint) const;
    Vec3 ToLocal(Vec3 worldPoint) const;

    // The UI rectangle
    /// The anchored position: how far the box lies from its anchor.
    Vec2 Offset() const { return Vec2(offset_); }
    void SetOffset(Vec2 offset) { offset_ = Vec3(offset, offset_.z); }
    Vec2 Size() const;
    void SetSize(Vec2 size);
    /// The box around the pivot, in the object's own units.
    Rect LocalRect() const;
    /// The box's bounds on the screen.
    Rect ScreenRect() const;

private:
    friend class World;

    Object() = default;
    Component& Attach(std::unique_ptr<Component> component);
    Vec3 AnchorShift() const;

    template <class T>
    void Collect(std::vector<Ref<T>>& all) const {
        if (const Ref<T> own = Get<T>()) all.push_back(own);
        for (const auto& child : children_) child->Collect(all);
    }

    Object* parent_ = nullptr;
    std::vector<std::unique_ptr<Object>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Vec3 offset_{0};
    Quat rotation_{1, 0, 0, 0};
    Vec3 scale_{1};
    bool isActiveSelf_ = true;
    bool isActive_ = false;
    bool isPersistent_ = false;
    bool isOutOfSight_ = false;
};

}  // namespace engine
