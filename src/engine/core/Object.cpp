/*
 * Implements the object tree: lookup by path, changes of parent and order, and placement. Each
 * object stores its offset, rotation and scale relative to its parent, and world values are worked
 * out on demand by walking up the tree, so nothing has to be refreshed when an ancestor moves. The
 * UI rectangle feeds into this through `AnchorShift`, which makes the local position depend on the
 * sizes of the object and its parent. Changes to the tree and to what is active are carried out by
 * `World`.
 */
#include "engine/core/Object.h"

#include <stdexcept>

#include "engine/core/World.h"

namespace engine {
namespace {

/// "a/b/c" gives "a" and "b/c".
std::pair<std::string_view, std::string_view> SplitHead(std::string_view path) {
    const size_t slash = path.find('/');
    if (slash == path.npos) return {path, {}};
    return {path.substr(0, slash), path.substr(slash + 1)};
}

/// The object at `path`, where the path's first name is that of `start`.
Object* Follow(Object& start, std::string_view path, bool activeOnly) {
    const auto [head, rest] = SplitHead(path);
    if (start.name != head || (activeOnly && !start.IsActive())) return nullptr;
    if (rest.empty()) return &start;
    // Siblings may share a name, so a dead end in one does not stop the search: "a/b" is still
    // found if the first "a" has no "b" and the second does.
    for (const auto& child : start.ChildList()) {
        if (Object* found = Follow(*child, rest, activeOnly)) return found;
    }
    return nullptr;
}

// The path may start at any depth. An object is tried before its descendants, and both before its
// next sibling; below an inactive object nothing is searched.
Object* FindActiveIn(const World::ObjectList& objects, std::string_view path) {
    for (const auto& object : objects) {
        if (!object->IsActive()) continue;
        if (Object* found = Follow(*object, path, true)) return found;
        if (Object* found = FindActiveIn(object->ChildList(), path)) return found;
    }
    return nullptr;
}

/// Division in which a scale of 0 gives 0.
Vec3 Unscale(Vec3 value, Vec3 scale) {
    for (int axis = 0; axis < 3; ++axis) value[axis] = scale[axis] == 0 ? 0 : value[axis] / scale[axis];
    return value;
}

}  // namespace

Ref<Object> Object::Create(std::string name, Ref<Object> parent) {
    Object& object = World::NewObject(parent.Get(), true);
    object.name = std::move(name);
    // Comes after the name is set, so whatever this sets off finds the object already named.
    World::RefreshActive(object);
    return object;
}

Object::~Object() = default;

Component& Object::Attach(std::unique_ptr<Component> component) {
    Component& attached = World::NewComponent(*this, std::move(component), true);
    World::Sync(attached);
    return attached;
}

void Object::Destroy(float delay) {
    World::DestroyLater(*this, delay);
}

void Object::SetActive(bool active) {
    if (active == isActiveSelf_) return;
    isActiveSelf_ = active;
    World::RefreshActive(*this);
}

// The tree

void Object::SetParent(Ref<Object> parent, Keep keep) {
    if (parent.Get() == parent_) return;
    // Checked before anything is changed, as a cycle would make every walk up the tree endless.
    if (parent && parent->IsWithin(*this)) throw std::logic_error("cannot put " + name + " inside itself");
    // These four depend on the present parent and must be read before the move.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();
    const Vec2 size = Size();
    World::Move(*this, parent.Get());
    // Otherwise the stored offset, rotation and scale keep their numbers and are read relative to
    // the new parent.
    if (keep == Keep::world) {
        // The size goes first because `SetPosition` subtracts an anchor shift that can depend on
        // it.
        SetSize(size);
        SetPosition(position);
        SetRotation(rotation);
        scale_ = parent_ ? Unscale(scale, parent_->WorldScale()) : scale;
    }
    World::RefreshActive(*this);
}

Ref<Object> Object::Child(int index) const {
    return index >= 0 && index < ChildCount() ? children_[index].get() : nullptr;
}

// A copy of the list, so a caller can add, move or remove children while walking through it.
std::vector<Ref<Object>> Object::Children() const {
    std::vector<Ref<Object>> children;
    children.reserve(children_.size());
    for (const auto& child : children_) children.emplace_back(*child);
    return children;
}

int Object::SiblingIndex() const {
    const World::ObjectList& siblings = World::SiblingsOf(*this);
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Object>::get) -
                            siblings.begin());
}

void Object::SetSiblingIndex(int index) {
    World::ObjectList& siblings = World::SiblingsOf(*this);
    const auto from = siblings.begin() + SiblingIndex();
    // Out-of-range indices go to the nearest end. The list holds at least this object, so the
    // upper bound is never negative.
    const auto to = siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (from < to) {
        // Only the stretch between the two places shifts by one. In a b c d, moving a to 2 gives b
        // c a d; moving d to 1 takes the other branch and gives a d b c.
        std::rotate(from, from + 1, to + 1);
    } else {
        std::rotate(to, from, from + 1);
    }
}

Ref<Object> Object::FindActive(std::string_view path) {
    return FindActiveIn(World::Roots(), path);
}

Ref<Object> Object::Find(std::string_view path) const {
    // The path's first name must be that of a direct child. Hidden objects are found too.
    for (const auto& child : children_) {
        if (Object* found = Follow(*child, path, false)) return found;
    }
    return {};
}

Ref<Object> Object::FindBelow(std::string_view path) const {
    std::vector<const Object*> queue{this};
    // Breadth first, so a match nearer to this object wins over a deeper one. The loop goes by
    // index because `push_back` may move the queue's storage.
    for (size_t i = 0; i < queue.size(); ++i) {
        for (const auto& child : queue[i]->children_) {
            if (Object* found = Follow(*child, path, false)) return found;
            if (!child->children_.empty()) queue.push_back(child.get());
        }
    }
    return {};
}

bool Object::IsWithin(const Object& ancestor) const {
    // An object counts as within itself, which lets `SetParent` refuse that case as well.
    return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

std::string Object::Path() const {
    return parent_ ? parent_->Path() + "/" + name : name;
}

// Placement

/// Where the pivot lies when the offset is zero.
Vec3 Object::AnchorShift() const {
    // Both differences are fractions of a size. A centred parent 100 wide and a child 20 wide with
    // pivot 0.5 and anchor 0 give -0.5 * 100 + 0.5 * 20 = -40, which puts the child's left edge at
    // -50, on the parent's.
    const Vec2 inParent = parent_ ? box.anchor - parent_->box.pivot : Vec2(0);
    const Vec2 inOwn = box.pivot - box.anchor;
    Vec2 shift{0};
    // Most objects are centred, and are spared the walk up the tree for the sizes.
    if (inParent != Vec2(0)) shift += inParent * parent_->Size();
    if (inOwn != Vec2(0)) shift += inOwn * Size();
    return {shift, 0};
}

Vec3 Object::LocalPosition() const {
    return offset_ + AnchorShift();
}
void Object::SetLocalPosition(Vec3 position) {
    // What is stored is the distance from the anchored place, so the object follows its anchor
    // when the parent's size changes later.
    offset_ = position - AnchorShift();
}
void Object::SetLocalX(float x) {
    offset_.x = x - AnchorShift().x;
}
void Object::SetLocalY(float y) {
    offset_.y = y - AnchorShift().y;
}
void Object::SetLocalZ(float z) {
    // The anchor shift has no depth, so z needs no correction.
    offset_.z = z;
}
void Object::SetLocalRotation(Quat rotation) {
    // Kept at unit length, because the code below inverts rotations by conjugation, which is right
    // for unit quaternions alone.
    rotation_ = glm::normalize(rotation);
}

Vec3 Object::Position() const {
    return parent_ ? parent_->ToWorld(LocalPosition()) : LocalPosition();
}
void Object::SetPosition(Vec3 position) {
    SetLocalPosition(parent_ ? parent_->ToLocal(position) : position);
}
Quat Object::Rotation() const {
    return parent_ ? parent_->Rotation() * rotation_ : rotation_;
}
Vec3 Object::WorldScale() const {
    // Multiplied axis by axis, without regard to rotations in between. Under a turned parent with
    // uneven scale this differs from what `WorldMatrix` does to a shape.
    return parent_ ? parent_->WorldScale() * scale_ : scale_;
}

void Object::SetRotation(Quat rotation) {
    SetLocalRotation(parent_ ? glm::conjugate(parent_->Rotation()) * rotation : rotation);
}

void Object::TurnAround(Vec3 point, Vec3 worldAxis, float degrees) {
    // Swings the pivot around the point first; the turn that follows gives the object the same
    // angle about the same axis.
    SetPosition(point + AngleAxis(degrees, worldAxis) * (Position() - point));
    Turn(worldAxis, degrees);
}

bool Object::IsWithinOutOfSight() const {
    // Starts with the object itself, so its own mark counts as much as an ancestor's.
    for (const Object* object = this; object; object = object->parent_) {
        if (object->isOutOfSight_) return true;
    }
    return false;
}

Mat4 Object::LocalMatrix() const {
    Mat4 matrix = glm::mat4_cast(rotation_);
    // Scaling the columns puts the scale before the rotation, the same order as in `ToWorld`.
    for (int axis = 0; axis < 3; ++axis) matrix[axis] *= scale_[axis];
    matrix[3] = Vec4(LocalPosition(), 1);
    return matrix;
}

Mat4 Object::WorldMatrix() const {
    return parent_ ? parent_->WorldMatrix() * LocalMatrix() : LocalMatrix();
}

Vec3 Object::ToWorld(Vec3 localPoint) const {
    // Scale, then rotate, then move. `ToLocal` undoes these in reverse, so the two must be changed
    // together.
    const Vec3 inParent = LocalPosition() + rotation_ * (scale_ * localPoint);
    return parent_ ? parent_->ToWorld(inParent) : inParent;
}

Vec3 Object::ToLocal(Vec3 worldPoint) const {
    // The outermost ancestor's placement is undone first, then each one down to this object.
    const Vec3 inParent = parent_ ? parent_->ToLocal(worldPoint) : worldPoint;
    // An axis with scale 0 has flattened all its points into one, and 0 is returned for it.
    return Unscale(glm::conjugate(rotation_) * (inParent - LocalPosition()), scale_);
}

// The UI rectangle

Vec2 Object::Size() const {
    // A fraction of 1 and an extent of -20 in a parent 300 wide give 280. With no fraction the
    // walk up the tree is spared.
    return parent_ && box.fraction != Vec2(0) ? box.fraction * parent_->Size() + box.extent : box.extent;
}

void Object::SetSize(Vec2 size) {
    // The fraction stays as it is and the extent makes up the difference, so the object still
    // stretches with its parent afterwards.
    box.extent = parent_ ? size - box.fraction * parent_->Size() : size;
}

Rect Object::LocalRect() const {
    const Vec2 size = Size();
    // The pivot is the origin: size 100 and pivot 0.25 run from -25 to 75.
    return {-box.pivot * size, (1.0f - box.pivot) * size};
}

Rect Object::ScreenRect() const {
    const Mat4 world = WorldMatrix();
    const Rect local = LocalRect();
    const Vec2 center(world * Vec4(local.Center(), 0, 1));
    // The upright rectangle around a turned one: each axis adds the absolute value of its reach in
    // x and y. A square of 100 turned by 45 degrees about z has half sizes of about 70.7.
    const Vec2 half =
        (glm::abs(Vec2(world[0])) * local.Size().x + glm::abs(Vec2(world[1])) * local.Size().y) * 0.5f;
    return {center - half, center + half};
}

}  // namespace engine
