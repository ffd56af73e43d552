/*
 * Defines the argument that travels with a message and converts a caller's value to it.
 * MakeMessageArg picks one alternative at compile time from the decayed argument type, so
 * receivers deal with a small fixed set of types.
 */
#pragma once
#include <string>
#include <type_traits>
#include <variant>

#include "engine/core/ref.h"
#include "engine/math/vector3.h"

namespace engine {

enum class SendMessageOptions { RequireReceiver, DontRequireReceiver };

// The argument of a message: none, a vector, an object (renderer, collider...), or a plain value.
using MessageArg = std::variant<std::monostate, Vector3, Ref<Object>, bool, int, float, std::string>;

template <class A>
MessageArg MakeMessageArg(A&& arg) {
    using D = std::decay_t<A>;
    // The order of the tests matters: char pointers must become text before the general pointer
    // case takes them for objects, and bool must come before the integers, since it counts as an
    // integral type. A double is stored as a float.
    if constexpr (std::is_same_v<D, MessageArg>) return arg;
    else if constexpr (std::is_same_v<D, const char*> || std::is_same_v<D, char*> || std::is_same_v<D, std::string> ||
                       std::is_array_v<std::remove_reference_t<A>>)
        return MessageArg(std::string(arg));
    else if constexpr (std::is_same_v<D, bool>) return MessageArg(arg);
    else if constexpr (std::is_same_v<D, float> || std::is_same_v<D, double>) return MessageArg(static_cast<float>(arg));
    else if constexpr (std::is_integral_v<D>) return MessageArg(static_cast<int>(arg));
    else if constexpr (std::is_same_v<D, Vector3>) return MessageArg(arg);
    else if constexpr (std::is_pointer_v<D>) return MessageArg(Ref<Object>(static_cast<Object*>(arg)));
    else return MessageArg(Ref<Object>(arg));  // any Ref<T>
}

}  // namespace engine
