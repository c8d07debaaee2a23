/*
 * Gathers the jobs of each family into one list, whose order listing and selection keep.
 */
#include "tools/assets/jobs/jobs.h"

namespace assets {

JobList AllJobs() {
    JobList jobs;
    AddAudioJobs(jobs);
    AddMovieJob(jobs);
    AddFighterJobs(jobs);
    AddScreenJobs(jobs);
    AddStageJobs(jobs);
    AddEffectJob(jobs);
    AddFontJob(jobs);
    return jobs;
}

}  // namespace assets
