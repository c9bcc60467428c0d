/*
 * Serves the History window's session table from the store. reload keeps only the ordered ids of a
 * selection. Rows are fetched lazily through blockOf, kBlockRows at a time. The kBlocksKept most
 * recently used blocks are kept, with a view's scrolling moving its block to the front. session()
 * and data() both go through blockOf, so every role reads the same cached Session and its
 * formatted texts.
 */
#include "history/ui/SessionTableModel.h"

#include "history/PracticeStore.h"

#include <QDir>

#include <algorithm>
#include <limits>

SessionTableModel::SessionTableModel(history::PracticeStore &store, QObject *parent)
    : QAbstractTableModel(parent), m_store(store), m_header(history::tableHeader() << tr("Goal met"))
{
}

void SessionTableModel::reload(const history::Selection &selection, const std::optional<history::Goal> &goal)
{
    // Cached blocks hold the old goal's ticks and the old selection's rows, so they are dropped
    // inside the reset, before any view can ask for data again.
    beginResetModel();
    m_blocks.clear();
    m_goal = goal;
    m_rallycross = selection.kind == history::Kind::Rallycross;
    m_ids = m_store.sessionIds(selection);
    // A view's rows are ints.
    if (m_ids.size() > size_t(std::numeric_limits<int>::max()))
        m_ids.resize(size_t(std::numeric_limits<int>::max()));
    endResetModel();
}

void SessionTableModel::setMutedColor(const QColor &color)
{
    m_muted = color;
    // An empty model has no valid last index, so no range is signalled; only the foreground role
    // is refreshed, since the texts do not depend on the colour.
    if (!m_ids.empty())
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1), {Qt::ForegroundRole});
}

const SessionTableModel::Block &SessionTableModel::blockOf(int row) const
{
    // Rows are grouped by their block's first row: with kBlockRows 128, row 300 belongs to the
    // block starting at 256.
    const int first = row - row % kBlockRows;
    const auto found = std::find_if(m_blocks.begin(), m_blocks.end(), [first](const Block &b) { return b.first == first; });
    if (found != m_blocks.end()) {
        // A cached block is moved to the front without copying, which marks it most recently used
        // and keeps the eviction below least-recently-used.
        m_blocks.splice(m_blocks.begin(), m_blocks, found);
        return m_blocks.front();
    }
    Block block;
    block.first = first;
    const auto begin = m_ids.begin() + first;
    // The last block may be short: with 300 ids, the block at 256 asks the store for 44.
    const std::vector<qint64> ids(begin, begin + std::min<qsizetype>(kBlockRows, qsizetype(m_ids.size()) - first));
    std::vector<history::Session> found_ = m_store.sessionsWithIds(ids);
    // By id, in the rows' order: a session deleted since (by another program) leaves its row empty.
    block.rows.resize(ids.size());
    block.texts.resize(ids.size());
    const QLocale locale;
    size_t next = 0;
    for (size_t i = 0; i < ids.size(); ++i) {
        // The search resumes just past the previous match, so sessions returned in the ids' order
        // are found in one pass; an id with no match leaves its row default, with id 0.
        auto it = std::find_if(found_.begin() + qsizetype(std::min(next, found_.size())), found_.end(),
                               [&](const history::Session &s) { return s.id == ids[i]; });
        if (it == found_.end())
            continue;
        next = size_t(it - found_.begin()) + 1;
        block.rows[i] = std::move(*it);
        block.texts[i] = history::tableRow(block.rows[i], locale)
                         << (metGoal(block.rows[i]) ? QStringLiteral("\u2713") : QString());
    }
    m_blocks.push_front(std::move(block));
    // The block at the back is the least recently used and the one dropped.
    if (m_blocks.size() > kBlocksKept)
        m_blocks.pop_back();
    return m_blocks.front();
}

bool SessionTableModel::metGoal(const history::Session &session) const
{
    // A goal is of one kind of session: the other kind's rows are not measured against it.
    return measured(session) && history::metGoal(session, *m_goal);
}

bool SessionTableModel::measured(const history::Session &session) const
{
    return m_goal && session.rallycross == m_rallycross;
}

const history::Session *SessionTableModel::session(int row) const
{
    if (row < 0 || row >= rowCount())
        return nullptr;
    const Block &block = blockOf(row);
    const history::Session &s = block.rows[size_t(row - block.first)];
    // Id 0 marks a row whose session the store no longer had when the block was read.
    return s.id == 0 ? nullptr : &s;
}

int SessionTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_ids.size());
}

int SessionTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_header.size());
}

QVariant SessionTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    if (role == Qt::TextAlignmentRole) {
        if (index.column() == kGoalColumn)
            return QVariant(Qt::AlignCenter);
        // Columns from 3 on are aligned right, the goal tick is centred and the rest align left.
        return index.column() >= 3 ? QVariant(Qt::AlignRight | Qt::AlignVCenter) : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
    }
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole && role != Qt::ForegroundRole && role != Qt::AccessibleTextRole)
        return {};
    const history::Session *s = session(index.row());
    if (!s)
        return {};
    switch (role) {
    case Qt::DisplayRole: {
        const Block &block = blockOf(index.row());
        return block.texts[size_t(index.row() - block.first)].value(index.column());
    }
    case Qt::AccessibleTextRole: {
        // A table cell's accessible name: said with its column's, as a tick alone would say little.
        if (index.column() == kGoalColumn)
            return !measured(*s) ? QString() : metGoal(*s) ? tr("Goal met") : tr("Goal not met");
        const Block &block = blockOf(index.row());
        const QString value = block.texts[size_t(index.row() - block.first)].value(index.column());
        //: A table cell for a screen reader: %1 is its column, %2 its text ("Average: 0.515").
        return value.isEmpty() ? QString() : tr("%1: %2").arg(m_header.value(index.column()), value);
    }
    case Qt::ForegroundRole:
        // Only sessions without figures are greyed, and only once a muted colour has been set.
        return !s->figures && m_muted.isValid() ? QVariant(m_muted) : QVariant();
    case Qt::ToolTipRole:
        if (!s->figures)
            return tr("The file's counts are not numbers: it has no figures to show");
        if (index.column() == kGoalColumn && metGoal(*s))
            return tr("This session met the goal");
        // Column 2 shows the session's file path as its tooltip, with the platform's separators.
        return index.column() == 2 ? QVariant(QDir::toNativeSeparators(s->path)) : QVariant();
    }
    return {};
}

QVariant SessionTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return m_header.value(section);
    return QAbstractTableModel::headerData(section, orientation, role);
}
