#include "tools/assets/jobs/jobs.h"

namespace assets {

JobList AllJobs() {
    JobList jobs;
    AddScreenJobs(jobs);
    AddFontJob(jobs);
    return jobs;
}

}  // namespace assets
