/*
 * Collects commands between Begin and End, hands them to the applier in the order they were added,
 * then reports them to the notifier. _open holds the type of the current transaction and doubles
 * as the running flag, while _isApplied lets a caller use Apply early and still have End announce
 * without applying again. The buffer stays filled until End, so TryGetCommand can read amounts
 * back in between.
 */
#include "modules/game_services/transactor_core.h"

#include <exception>
#include <stdexcept>
#include <string>

#include "engine/core/log.h"

namespace zintra {

TransactorCore::TransactorCore(std::shared_ptr<ICommandApplier> applier,
                               std::shared_ptr<TransactionNotifier> notifier)
    : _applier(std::move(applier)), _notifier(std::move(notifier)) {
  _buffer.reserve(8);
}

bool TransactorCore::TryGetCommand(CommandType type, Command& found) const {
  for (const auto& c : _buffer) {
    if (c.Type == type) {
      found = c;
      return true;
    }
  }
  // A miss resets the out value, so the caller is not left with a command from an earlier lookup.
  found = {};
  return false;
}

void TransactorCore::AddCommand(const Command& command) {
  if (!_open) {
    eng::LogError("[TransactorCore] 트랜잭션 밖에서 추가된 커맨드를 버립니다: {}",
                  CommandTypeUtils::ToStringFast(command.Type));
    return;
  }
  _buffer.push_back(command);
}

bool TransactorCore::Begin(TransactionType type) {
  if (_open) {
    eng::LogError("[TransactorCore] 이전 트랜잭션이 아직 끝나지 않았습니다: {}",
                  TransactionTypeUtils::ToStringFast(*_open));
    return false;
  }
  _open = type;
  _isApplied = false;
  return true;
}

void TransactorCore::Apply() {
  if (!_open) return;
  _isApplied = true;
  try {
    for (const auto& c : _buffer) _applier->Apply(c);
  } catch (...) {
    eng::LogError("[TransactorCore] 커맨드를 적용하던 도중 예외가 발생하여 트랜잭션을 닫습니다: {}",
                  TransactionTypeUtils::ToStringFast(*_open));
    eng::LogException("TransactorCore", std::current_exception());
    // Closing here is how End learns of the failure: it finds _open empty and returns before the
    // notifier is called.
    _buffer.clear();
    _open.reset();
  }
}

void TransactorCore::End() {
  if (!_open) {
    eng::LogError("[TransactorCore] 현재 트랜잭션이 진행 중이지 않습니다.");
    return;
  }
  const TransactionType type = *_open;
  if (!_isApplied) {
    Apply();
    if (!_open) return;  // the applier failed and the transaction was closed
  }
  // The transaction is still open during these calls, so a Begin made from inside them is refused.
  for (const auto& c : _buffer) _notifier->InvokeCommand(c);
  _notifier->InvokeTransaction(type);
  _buffer.clear();
  _open.reset();
}

Command TransactorUtils::GetCommand(const ITransactor& transactor, CommandType type) {
  Command found;
  if (!transactor.TryGetCommand(type, found))
    throw std::out_of_range("주어진 커맨드를 찾을 수 없습니다: " +
                            std::string(CommandTypeUtils::ToStringFast(type)));
  return found;
}

}  // namespace zintra
