// A file that cannot be read, for a reason the teacher can be told: the
// problem is { reason, … }, and the message, once the file is named, is its
// text from file-problem-texts.js. It crosses from the spreadsheet reader's
// worker as the plain problem.
export class FileProblem extends Error {
  constructor(problem, message = problem.reason) {
    super(message)
    this.name = 'FileProblem'
    this.problem = problem
  }
}

// A reading the teacher stopped with 取消: nothing more is said of it.
export class ReadCancelled extends Error {
  constructor() {
    super('cancelled')
    this.name = 'ReadCancelled'
  }
}

export const isCancelled = (failure) => failure instanceof ReadCancelled
