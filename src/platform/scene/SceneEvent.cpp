#include "platform/scene/SceneEvent.h"

#include <stdexcept>

#include "platform/scene/Component.h"

namespace cardgame::detail {

const TypeInfo& typeOf(const Component& component) { return component.typeInfo(); }

const OperationInfo* checkedOperation(const Component& target, const std::string& operation) {
    const OperationInfo* op = target.typeInfo().operation(operation);
    if (!op)
        throw std::invalid_argument("cannot bind " + target.typeInfo().name + "." + operation +
                                    ": no such registered operation");
    if (op->arg2 != ArgKind::None)
        throw std::invalid_argument("cannot bind " + target.typeInfo().name + "." + operation +
                                    ": it takes two arguments and an event passes at most one");
    return op;
}

void callBinding(Component& target, const std::string& operation, const Arg& arg) {
    const OperationInfo* op = checkedOperation(target, operation);
    Arg converted;
    // A failed conversion is an error only when the operation wants a value.
    if (!convertArg(arg, op->arg, converted)) {
        // An event's value that the operation does not take is dropped, as a parameterless action.
        if (op->arg != ArgKind::None)
            throw std::invalid_argument(target.typeInfo().name + "." + operation + " wants " +
                                        describeArgKind(op->arg) + ", got \"" + toText(arg) + "\"");
        converted = std::monostate{};
    }
    op->call(target, converted);
}

}  // namespace cardgame::detail
