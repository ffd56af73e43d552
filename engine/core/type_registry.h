/*
 * Describes component classes so that their fields can be read and written as JSON and their
 * methods called by name. TypeRegistry::Add makes or resets a TypeInfo and returns a TypeBuilder,
 * whose chained calls fill it with type-erased closures. A FieldInfo converts one value through
 * the FieldCodec of its C++ type; an OperationInfo calls a method, with ArgTraits matching and
 * unpacking the argument if it takes one. References are left to the FieldReader or FieldWriter
 * the caller passes in, so the same codecs serve files and clones. A base class must be registered
 * before a class that names it.
 */
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/coroutine.h"
#include "engine/core/message.h"
#include "engine/math/color.h"
#include "engine/math/quaternion.h"
#include "engine/math/rect.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace engine {

using Json = nlohmann::json;
class GameObject;
class Transform;

// A field value that does not fit its field; the scene loader adds file, object and component.
class FieldError : public std::runtime_error {
public:
    explicit FieldError(const std::string& what) : std::runtime_error(what) {}
};

// What kind of object a reference field points at.
struct RefTarget {
    enum class Kind { GameObject, Transform, Component, Asset };
    Kind kind;
    const char* typeName;
    // Left empty for game object and asset targets, so test it before calling.
    std::function<Object*(GameObject&)> pick;  // the first fitting component of an object
    // True when the object can be cast to the target type; a null object is not accepted.
    std::function<bool(Object*)> accepts;
};

// Resolves references while field values are read (scene files, clones).
class FieldReader {
public:
    virtual ~FieldReader() = default;
    // The result is narrowed by dynamic_cast in the Ref codec, so an object of another type ends
    // up as a null reference. An implementation that wants an error for it has to test
    // target.accepts and throw.
    virtual Object* ReadRef(const Json& value, const RefTarget& target) = 0;
};
// Encodes references while field values are written (dump, clones).
class FieldWriter {
public:
    virtual ~FieldWriter() = default;
    // Receives null for an empty reference, which has to be encoded as well.
    virtual Json WriteRef(const Object* target) = 0;
};

// Left undefined, so registering a field of a type without a codec fails to compile. Enable lets
// the specialisations below cover whole families of types.
template <class T, class Enable = void> struct FieldCodec;

template <> struct FieldCodec<bool> {
    static Json Write(bool v, FieldWriter&) { return v; }
    static void Read(const Json& j, bool& v, FieldReader&) {
        // Numbers are not converted: 0 and 1 are refused.
        if (!j.is_boolean()) throw FieldError("expected true or false");
        v = j.get<bool>();
    }
};
// An integer of the file that fits T, or a FieldError: files never wrap around.
template <class T> T ReadInteger(const Json& j, const char* expected) {
    // A number written with a fraction, even 3.0, is held as floating point and refused here.
    if (!j.is_number_integer()) throw FieldError(std::string("expected ") + expected);
    // The value is fetched in the 64-bit type the library holds it in, since a large unsigned
    // number read as signed would turn negative before the test. For a uint8_t, 300 and -1 both
    // fail.
    bool fits = j.is_number_unsigned() ? std::in_range<T>(j.get<std::uint64_t>()) : std::in_range<T>(j.get<std::int64_t>());
    if (!fits)
        throw FieldError(j.dump() + " is out of range (" + std::to_string(+std::numeric_limits<T>::min()) + " to " +
                         std::to_string(+std::numeric_limits<T>::max()) + ")");
    return j.is_number_unsigned() ? static_cast<T>(j.get<std::uint64_t>()) : static_cast<T>(j.get<std::int64_t>());
}
// A number of the file as a float; one beyond the float range is refused, not made infinite.
float ReadFloatNumber(const Json& j);

// bool is an integral type too, so it is excluded to keep this from competing with its own codec.
template <class T> struct FieldCodec<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
    static Json Write(T v, FieldWriter&) { return v; }
    static void Read(const Json& j, T& v, FieldReader&) { v = ReadInteger<T>(j, "an integer"); }
};
template <class T> struct FieldCodec<T, std::enable_if_t<std::is_floating_point_v<T>>> {
    static Json Write(T v, FieldWriter&) { return v; }
    static void Read(const Json& j, T& v, FieldReader&) {
        // A float needs the range check because narrowing a larger double would not keep its
        // value; a double is taken directly.
        if constexpr (std::is_same_v<T, float>) {
            v = ReadFloatNumber(j);
        } else {
            if (!j.is_number()) throw FieldError("expected a number");
            v = j.get<T>();
        }
    }
};
template <class T> struct FieldCodec<T, std::enable_if_t<std::is_enum_v<T>>> {
    static Json Write(T v, FieldWriter&) { return static_cast<long long>(v); }
    static void Read(const Json& j, T& v, FieldReader&) {
        // The range tested is that of the underlying type, not the list of enumerators.
        v = static_cast<T>(ReadInteger<std::underlying_type_t<T>>(j, "an integer (enumeration value)"));
    }
};
template <> struct FieldCodec<std::string> {
    static Json Write(const std::string& v, FieldWriter&) { return v; }
    static void Read(const Json& j, std::string& v, FieldReader&) {
        if (!j.is_string()) throw FieldError("expected a string");
        v = j.get<std::string>();
    }
};

// A value kept as it stands: a table of a class's fixed figures.
template <> struct FieldCodec<Json> {
    // The reader and writer are not consulted, so anything inside that looks like a reference is
    // copied as plain data.
    static Json Write(const Json& v, FieldWriter&) { return v; }
    static void Read(const Json& j, Json& v, FieldReader&) { v = j; }
};

// Fixed-size number arrays: vectors, colours, rects.
void ReadNumbers(const Json& j, float* out, size_t minCount, size_t maxCount, const char* what);
template <> struct FieldCodec<Vector2> {
    static Json Write(const Vector2& v, FieldWriter&) { return Json::array({v.x, v.y}); }
    static void Read(const Json& j, Vector2& v, FieldReader&) {
        // Numbers go to a local array first, so a bad item throws before the field is changed. The
        // other fixed-size codecs do the same.
        float f[2];
        ReadNumbers(j, f, 2, 2, "[x, y]");
        v = Vector2(f[0], f[1]);
    }
};
template <> struct FieldCodec<Vector3> {
    static Json Write(const Vector3& v, FieldWriter&) { return Json::array({v.x, v.y, v.z}); }
    static void Read(const Json& j, Vector3& v, FieldReader&) {
        float f[3];
        ReadNumbers(j, f, 3, 3, "[x, y, z]");
        v = Vector3(f[0], f[1], f[2]);
    }
};
// Rotations are Euler degrees in files.
template <> struct FieldCodec<Quaternion> {
    static Json Write(const Quaternion& q, FieldWriter&) {
        // Several sets of angles can describe one rotation, so a file's angles may be written back
        // as different numbers.
        Vector3 e = q.eulerAngles();
        return Json::array({e.x, e.y, e.z});
    }
    static void Read(const Json& j, Quaternion& q, FieldReader&) {
        float f[3];
        ReadNumbers(j, f, 3, 3, "Euler degrees [x, y, z]");
        q = Quaternion::Euler(f[0], f[1], f[2]);
    }
};
template <> struct FieldCodec<Color> {
    static Json Write(const Color& c, FieldWriter&) { return Json::array({c.r, c.g, c.b, c.a}); }
    static void Read(const Json& j, Color& c, FieldReader&) {
        // Alpha starts at 1 and ReadNumbers leaves it alone when three numbers are given: [0.2,
        // 0.4, 0.6] becomes (0.2, 0.4, 0.6, 1).
        float f[4] = {0, 0, 0, 1};
        ReadNumbers(j, f, 3, 4, "[r, g, b] or [r, g, b, a]");
        c = Color(f[0], f[1], f[2], f[3]);
    }
};
template <> struct FieldCodec<Rect> {
    static Json Write(const Rect& r, FieldWriter&) { return Json::array({r.x, r.y, r.width, r.height}); }
    static void Read(const Json& j, Rect& r, FieldReader&) {
        float f[4];
        ReadNumbers(j, f, 4, 4, "[x, y, width, height]");
        r = Rect(f[0], f[1], f[2], f[3]);
    }
};
template <class E> struct FieldCodec<std::vector<E>> {
    static Json Write(const std::vector<E>& v, FieldWriter& w) {
        Json a = Json::array();
        for (const auto& e : v) a.push_back(FieldCodec<E>::Write(e, w));
        return a;
    }
    static void Read(const Json& j, std::vector<E>& v, FieldReader& r) {
        if (!j.is_array()) throw FieldError("expected a list");
        // Filled aside and moved in at the end, so a failing item leaves the old list whole. E
        // must be default constructible.
        std::vector<E> out(j.size());
        for (size_t i = 0; i < j.size(); ++i) {
            try {
                FieldCodec<E>::Read(j[i], out[i], r);
            } catch (const FieldError& e) {
                // Nested lists add their index at each level, giving for example "item 2: item 0:
                // expected a number".
                throw FieldError("item " + std::to_string(i) + ": " + e.what());
            }
        }
        v = std::move(out);
    }
};

// Fixed-length lists (one value per slot): a file must give exactly N items.
template <class E, size_t N> struct FieldCodec<std::array<E, N>> {
    static Json Write(const std::array<E, N>& v, FieldWriter& w) {
        Json a = Json::array();
        for (const auto& e : v) a.push_back(FieldCodec<E>::Write(e, w));
        return a;
    }
    static void Read(const Json& j, std::array<E, N>& v, FieldReader& r) {
        // N is fixed by the C++ type, so a shorter list is refused and not padded.
        if (!j.is_array() || j.size() != N) throw FieldError("expected a list of " + std::to_string(N) + " items");
        std::array<E, N> out{};
        for (size_t i = 0; i < N; ++i) {
            try {
                FieldCodec<E>::Read(j[i], out[i], r);
            } catch (const FieldError& e) {
                throw FieldError("item " + std::to_string(i) + ": " + e.what());
            }
        }
        v = std::move(out);
    }
};

// Declared ahead because the Ref codec uses it; the definition needs the full GameObject and
// follows its include at the end.
template <class T> RefTarget MakeRefTarget();

template <class T> struct FieldCodec<Ref<T>> {
    static Json Write(const Ref<T>& v, FieldWriter& w) { return w.WriteRef(v.get()); }
    static void Read(const Json& j, Ref<T>& v, FieldReader& r) {
        // Built once per T, at the first read. T should be registered by then, or typeName stays
        // the general "Component".
        static const RefTarget target = MakeRefTarget<T>();
        v = Ref<T>(dynamic_cast<T*>(r.ReadRef(j, target)));
    }
};

// Has no type member for anything but a Ref, so an operation with an unsupported parameter type
// fails to compile.
template <class X> struct RefElement {};
template <class U> struct RefElement<Ref<U>> { using type = U; };

// Operation parameter kinds, matched against a message's argument.
template <class A> struct ArgTraits {
    using D = std::remove_cv_t<std::remove_reference_t<A>>;
    // The match is exact, with no conversion between kinds: an int argument does not fit a float
    // parameter.
    static constexpr bool kPlain = std::is_same_v<D, Vector3> || std::is_same_v<D, bool> ||
                                   std::is_same_v<D, int> || std::is_same_v<D, float> ||
                                   std::is_same_v<D, std::string>;
    template <class U> static bool FitsObject(const MessageArg& arg) {
        if (!std::holds_alternative<Ref<Object>>(arg)) return false;
        Object* o = std::get<Ref<Object>>(arg).get();
        // A null object fits every object parameter, and the method then receives null.
        return !o || dynamic_cast<U*>(o);
    }
    static bool Fits(const MessageArg& arg) {
        if constexpr (kPlain) return std::holds_alternative<D>(arg);
        else if constexpr (std::is_pointer_v<D>) return FitsObject<std::remove_pointer_t<D>>(arg);
        else return FitsObject<typename RefElement<D>::type>(arg);
    }
    // Call it after Fits has returned true: std::get throws when the argument holds another kind.
    static D Get(const MessageArg& arg) {
        if constexpr (kPlain) return std::get<D>(arg);
        else if constexpr (std::is_pointer_v<D>) return dynamic_cast<D>(std::get<Ref<Object>>(arg).get());
        else return std::get<Ref<Object>>(arg).template As<typename RefElement<D>::type>();
    }
};

struct FieldInfo {
    std::string name;
    std::function<Json(const Component&, FieldWriter&)> write;
    // Both closures cast the component to the registered class without a check, so pass one for
    // which the type's isInstance is true.
    std::function<void(Component&, const Json&, FieldReader&)> read;
    // A figure of the class itself: shown, never set (clones skip it, scene files are refused).
    bool fixed = false;
};

struct OperationInfo {
    std::string name;
    bool takesArgument = false;
    // Has to be asked before call, which unpacks the argument on the strength of this answer.
    std::function<bool(const MessageArg&)> fits;
    // The builder sets either this or routine, so callers test which one is present.
    std::function<void(Component&, const MessageArg&)> call;   // null for routines
    std::function<Coroutine(Component&)> routine;              // null for plain operations
};

struct TypeInfo {
    std::string name;
    const std::type_info* cppType = nullptr;
    // Also null when the class has no default constructor.
    std::function<std::unique_ptr<Component>()> factory;  // null for abstract types
    // True for instances of derived classes as well.
    std::function<bool(const Component*)> isInstance;
    // Points into the registry, which owns the record.
    const TypeInfo* base = nullptr;
    // Holds the class's own fields; inherited ones are reached through base. Adding a field may
    // move the others, so take pointers from FindField after registration is finished.
    std::vector<FieldInfo> fields;
    std::vector<OperationInfo> operations;
    // Checks fields against each other once a scene has set them all; throws FieldError.
    std::function<void(const Component&)> check;

    const FieldInfo* FindField(std::string_view field) const;
    // Every field, base classes' first.
    std::vector<const FieldInfo*> AllFields() const;
    std::vector<const OperationInfo*> FindOperations(std::string_view op) const;
};

template <class T> class TypeBuilder;

// Every component class describes itself here once: type name, factory, fields, operations.
class TypeRegistry {
public:
    static TypeRegistry& Instance();
    template <class T> TypeBuilder<T> Add(std::string name);
    const TypeInfo* Find(std::string_view name) const;
    const TypeInfo* FindByType(const std::type_info& type) const;
    std::vector<const TypeInfo*> All() const;

private:
    TypeInfo& Insert(std::string name, const std::type_info& type);
    // The owner of the records, in order of first registration; both maps below hold plain
    // pointers into it.
    std::vector<std::unique_ptr<TypeInfo>> types_;
    std::unordered_map<std::string, TypeInfo*> byName_;
    // Keyed by the address of the type_info, which is quick but may miss across libraries;
    // FindByType then compares by value.
    std::unordered_map<const std::type_info*, TypeInfo*> byType_;
    template <class T> friend class TypeBuilder;
};

// Works directly on the registry's record and holds no state of its own, so each call takes effect
// at once and the builder may be dropped at any point in the chain.
template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : info_(info) {}

    // Fields and operations of an already registered base class are found through it.
    TypeBuilder& Base(std::string_view baseName) {
        // The name is resolved now and not on later lookups, which is why registration order
        // matters.
        info_.base = TypeRegistry::Instance().Find(baseName);
        if (!info_.base) throw std::logic_error("base type not registered: " + std::string(baseName));
        return *this;
    }
    TypeBuilder& Abstract() {
        // Add has already set a factory if the class can be built, so this removes it for classes
        // that are abstract by intent alone.
        info_.factory = nullptr;
        return *this;
    }
    template <class M, class C>
    TypeBuilder& Field(std::string name, M C::*member) {
        // C may be a base of T, since a pointer to an inherited member carries the base's type.
        // This lets a class list inherited members as its own fields.
        static_assert(std::is_base_of_v<C, T>);
        info_.fields.push_back(FieldInfo{
            std::move(name),
            [member](const Component& c, FieldWriter& w) {
                return FieldCodec<M>::Write(static_cast<const T&>(c).*member, w);
            },
            [member](Component& c, const Json& j, FieldReader& r) {
                FieldCodec<M>::Read(j, static_cast<T&>(c).*member, r);
            }});
        return *this;
    }
    // A field behind an accessor pair (engine components keep their state private).
    template <class M, class C, class R>
    TypeBuilder& Property(std::string name, R (C::*getter)() const, void (C::*setter)(M)) {
        using V = std::remove_cv_t<std::remove_reference_t<M>>;
        // V is the setter's parameter without const and reference, so a setter taking const
        // Vector3& is served by the Vector3 codec. The getter's result is cast to V, so the two
        // need not have the same type.
        info_.fields.push_back(FieldInfo{
            std::move(name),
            [getter](const Component& c, FieldWriter& w) {
                return FieldCodec<V>::Write(static_cast<V>((static_cast<const T&>(c).*getter)()), w);
            },
            [setter](Component& c, const Json& j, FieldReader& r) {
                // Read into a local first, so the setter is not called when the value is
                // malformed.
                V v{};
                FieldCodec<V>::Read(j, v, r);
                (static_cast<T&>(c).*setter)(v);
            }});
        return *this;
    }
    // The same, refusing at load what `check` throws a FieldError for.
    template <class M, class C, class R, class Check>
    TypeBuilder& Property(std::string name, R (C::*getter)() const, void (C::*setter)(M), Check check) {
        using V = std::remove_cv_t<std::remove_reference_t<M>>;
        info_.fields.push_back(FieldInfo{
            std::move(name),
            [getter](const Component& c, FieldWriter& w) {
                return FieldCodec<V>::Write(static_cast<V>((static_cast<const T&>(c).*getter)()), w);
            },
            [setter, check](Component& c, const Json& j, FieldReader& r) {
                V v{};
                FieldCodec<V>::Read(j, v, r);
                // Runs between reading and setting, so a refused value never reaches the
                // component.
                check(v);
                (static_cast<T&>(c).*setter)(v);
            }});
        return *this;
    }
    // A fixed figure the class works with (a force, a step, a threshold), shown beside the fields
    // so that a dump carries it; a scene file that tries to set it is refused.
    template <class V>
    TypeBuilder& Constant(std::string name, V value) {
        // The value is copied into the closure and the component is ignored, so every instance
        // shows the same figure.
        FieldInfo field{name, [value](const Component&, FieldWriter& w) { return FieldCodec<V>::Write(value, w); },
                        [](Component&, const Json&, FieldReader&) {
                            throw FieldError("a fixed figure of the class, which a scene cannot set");
                        }};
        // Marks the field for callers that copy values, such as clones, because its read closure
        // throws whatever it is given.
        field.fixed = true;
        info_.fields.push_back(std::move(field));
        return *this;
    }
    // Run by the scene loader after every field of the component is read.
    template <class C>
    TypeBuilder& Check(void (C::*method)() const) {
        // One check is kept per type, and a second call replaces the first. A base class's check
        // is stored in the base's own record and is not merged in here.
        info_.check = [method](const Component& c) { (static_cast<const T&>(c).*method)(); };
        return *this;
    }
    template <class C>
    TypeBuilder& Operation(std::string name, void (C::*method)()) {
        // takesArgument stays false, and an argument sent along is dropped.
        OperationInfo op;
        op.name = std::move(name);
        op.fits = [](const MessageArg&) { return true; };  // a plain operation takes any message
        op.call = [method](Component& c, const MessageArg&) { (static_cast<T&>(c).*method)(); };
        info_.operations.push_back(std::move(op));
        return *this;
    }
    template <class C, class R>
    TypeBuilder& Operation(std::string name, R (C::*method)()) requires(!std::is_void_v<R> &&
                                                                         !std::is_same_v<R, Coroutine>) {
        OperationInfo op;
        op.name = std::move(name);
        op.fits = [](const MessageArg&) { return true; };
        op.call = [method](Component& c, const MessageArg&) { (void)(static_cast<T&>(c).*method)(); };
        info_.operations.push_back(std::move(op));
        return *this;
    }
    template <class C, class A>
    TypeBuilder& Operation(std::string name, void (C::*method)(A)) {
        OperationInfo op;
        op.name = std::move(name);
        // Several operations may share a name with different parameter types; fits tells them
        // apart.
        op.takesArgument = true;
        op.fits = [](const MessageArg& arg) { return ArgTraits<A>::Fits(arg); };
        // The argument is unpacked at the time of the call, for an object parameter by a cast to
        // the parameter's own type.
        op.call = [method](Component& c, const MessageArg& arg) {
            (static_cast<T&>(c).*method)(ArgTraits<A>::Get(arg));
        };
        info_.operations.push_back(std::move(op));
        return *this;
    }
    template <class C>
    TypeBuilder& Routine(std::string name, Coroutine (C::*method)()) {
        OperationInfo op;
        op.name = std::move(name);
        op.fits = [](const MessageArg&) { return true; };
        // Returns the coroutine to the caller, which has to run it; call stays null for a routine.
        op.routine = [method](Component& c) { return (static_cast<T&>(c).*method)(); };
        info_.operations.push_back(std::move(op));
        return *this;
    }

private:
    TypeInfo& info_;
};

template <class T> TypeBuilder<T> TypeRegistry::Add(std::string name) {
    // Insert clears an existing record, so registering again starts from empty lists and does not
    // double the fields.
    TypeInfo& info = Insert(std::move(name), typeid(T));
    // Decided at compile time, because new T() would not compile for an abstract class or one
    // without a default constructor.
    if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>)
        info.factory = [] { return std::unique_ptr<Component>(new T()); };
    info.isInstance = [](const Component* c) { return dynamic_cast<const T*>(c) != nullptr; };
    return TypeBuilder<T>(info);
}

}  // namespace engine

#include "engine/core/game_object.h"

namespace engine {
template <class T> RefTarget MakeRefTarget() {
    RefTarget t;
    // A game object is the target itself and needs no search for a component, so pick stays empty.
    if constexpr (std::is_same_v<T, GameObject>) {
        t.kind = RefTarget::Kind::GameObject;
        t.typeName = "GameObject";
    } else if constexpr (std::is_base_of_v<Component, T>) {
        // Transform is a component too but gets its own kind, so that readers can tell it apart.
        t.kind = std::is_same_v<T, Transform> ? RefTarget::Kind::Transform : RefTarget::Kind::Component;
        const TypeInfo* info = TypeRegistry::Instance().FindByType(typeid(T));
        // The pointer is to the name stored in the registry's record, not to a copy.
        t.typeName = info ? info->name.c_str() : "Component";
        t.pick = [](GameObject& g) -> Object* { return g.GetComponent<T>().get(); };
    } else {
        // Turns a Ref to an unrelated class into a compile error with a readable message.
        static_assert(std::is_base_of_v<Object, T>, "references point at engine objects");
        t.kind = RefTarget::Kind::Asset;
        t.typeName = "asset";
    }
    // Tests the dynamic type, so an object of a class derived from T is accepted.
    t.accepts = [](Object* o) { return dynamic_cast<T*>(o) != nullptr; };
    return t;
}
}  // namespace engine
