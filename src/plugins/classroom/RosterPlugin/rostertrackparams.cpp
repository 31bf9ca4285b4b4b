/*
 * Builds the shared event parameters afresh on each call, so the group id is the current one.
 */
#include "rostertrackparams.h"

#include "model.h"

QMap<QString, QVariant> rosterTrackParams()
{
    QMap<QString, QVariant> params;
    if (const QPointer<Model> model = Model::getInstance()) {
        model->getCommonTrackParams(params);
        params.insert(QStringLiteral("group_id"), int(model->getGroupId(0)));
    }
    return params;
}
